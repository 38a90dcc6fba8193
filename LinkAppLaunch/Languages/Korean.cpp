// The Korean texts of the application launch link: its string table and the texts of dialogs
// 103 and 108. The help files and strings and the destination's name are fixed and stay in
// AppLaunchPageResources.cpp.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"

namespace {

const AppLaunchDialogTexts kDialogTexts{
    .explanation = u"이 대상으로 스캔한 문서는 아래에서 구성한 응용 프로그램을 실행합니다.",
    .pathLabel = u"응용 프로그램 경로:",
    .browse = u"찾아보기…",
    .advanced = u"고급 기능 구성",
    .everyImage = u"이미지마다 응용 프로그램 실행",
    .metadata = u"메타데이터 생성",
    .jobStatus = u"인수에 작업 상태 추가",
    .argumentsLabel = u"명령줄 인수:",
    .fileNames = u"인수에 스캔 파일 이름 추가",
    .jobFile = u"인수에 작업 파일 추가",
};

const LanguageResources kKorean{LANG_KOREAN_KOREA,
                                {
                                    {IDS_APPLAUNCH_BROWSE_TITLE, u"스캔을 열 응용 프로그램 선택"},
                                    {IDS_APPLAUNCH_FRAME_CAPTION, u"Larkspan 4.6 링크 속성"},
                                },
                                AppLaunchDialogs(kDialogTexts)};

}  // namespace
