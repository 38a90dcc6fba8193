// The Korean texts of the picture links: the string table, dialogs 108 and 114 and the
// context menu 202. The name of the application always offered is fixed and stays in
// PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

const PicturesTexts kTexts{
    .pageText = u"이 그룹의 응용 프로그램은 이미지 문서만 처리합니다.",
    .deleteApplication = u"응용 프로그램 삭제",
    .addApplication = u"응용 프로그램 추가",
    .addCaption = u"그림 링크 추가",
    .addIntro = u"이미지 문서를 받는 사용자 지정 응용 프로그램을 정의합니다.",
    .step1 = u"1단계: 응용 프로그램 경로 선택",
    .browse = u"찾아보기",
    .step2 = u"2단계: 응용 프로그램 이름 지정",
    .step3 = u"3단계: 응용 프로그램 아이콘 선택",
    .step4 = u"4단계: 응용 프로그램이 지원하는 이미지 형식 선택",
    .cancel = u"취소",
    .add = u"추가",
    .help = u"도움말",
    .sendTo = u"보내기",
    .properties = u"속성",
};

const LanguageResources kKorean{
    LANG_KOREAN_KOREA,
    {
        {IDS_SELECT_APPLICATION, u"추가할 응용 프로그램 선택"},
        {IDS_OPTIONS_ROOT, u"컬러 문서 처리"},
        {IDS_OPTION_SCREEN_DPI, u"화면 해상도로 비트맵 변환"},
        {IDS_OPTION_JPEG, u"비트맵을 JPEG로 변환"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 링크 속성"},
        {IDS_PAGE_TITLE, u"이미지 문서"},
        {IDS_NAME_EMPTY, u"응용 프로그램 이름을 입력하십시오."},
        {IDS_NAME_INVALID, u"응용 프로그램 이름에는 백슬래시(\\)를 사용할 수 없습니다."},
        {IDS_NAME_TOO_LONG, u"응용 프로그램 이름은 63자 이하여야 합니다."},
        {IDS_NAME_EXISTS, u"같은 이름의 응용 프로그램이 이미 있습니다. 다른 이름을 선택하십시오."},
        {IDS_PATH_INVALID, u"존재하는 응용 프로그램을 선택하십시오(경로는 259자 이하)."},
        {IDS_ADD_CAPTION, u"그림 링크 추가"},
        {IDS_ADD_FAILED, u"응용 프로그램을 추가할 수 없습니다."},
    },
    PicturesDialogs(kTexts),
    PicturesMenus(kTexts)};

}  // namespace
