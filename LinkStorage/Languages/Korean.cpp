// The Korean texts of the Storage component: its string table and the texts of dialogs 103
// and 108. Placeholders (%s, %1!s!) stay as they are, in number and order; the destination
// name of string 1007 keeps its two trailing blanks (the drive follows). The help file and its
// topic are fixed and stay in StorageStrings.cpp.
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageLanguage.h"

namespace {

const StorageDialogTexts kDialogTexts{
    .intro = u"저장소 링크로 스캔한 문서는 여기에서 선택한 폴더에 보관됩니다.",
    .location = u"저장 위치",
    .browse = u"찾아보기",
    .prompt = u"대상 폴더 묻기",
    .openFolder = u"스캔이 끝나면 저장 폴더 열기",
    .fileLock = u"파일 잠금",
    .waiting = u"CD에 구울 문서가 대기 중입니다…",
    .burn = u"CD에 굽기…",
    .optionsGroup = u"폴더 및 전송 옵션 선택",
};

const LanguageResources kKorean{
    LANG_KOREAN_KOREA,
    {
        {IDS_LAYOUT_ROOT, u"모든 문서를 루트에 저장"},
        {IDS_LAYOUT_WEEK, u"주별 폴더에 문서 저장"},
        {IDS_LAYOUT_MONTH, u"월별 폴더에 문서 저장"},
        {IDS_PROPERTIES_TITLE, u"저장소"},
        {IDS_LAYOUT_TYPE, u"유형별 폴더에 문서 저장"},
        {IDS_OPTIONS_TITLE, u"저장소 옵션"},
        {IDS_NOT_ENOUGH_SPACE,
         u"남은 공간이 부족하여 모든 문서를 CD 이미지에 추가할 수 없습니다. 계속하려면 [확인]을 "
         u"클릭하십시오."},
        {IDS_CD_BURN_CAPTION, u"CD 굽기 링크"},
        {IDS_CD_FULL,
         u"CD-ROM을 채울 만큼 데이터가 있습니다. CD 쓰기 마법사를 시작하려면 [확인]을 클릭하십시오."},
        {IDS_LAYOUT_GROUP, u"저장소 구조"},
        {IDS_SELECT_LOCATION, u"문서를 저장할 위치 선택"},
        {IDS_CD_GROUP, u"CD 레코더 옵션"},
        {IDS_CD_NOTICE, u"5인치 CD(700MB)를 구울 준비가 되면 메시지 표시"},
        {IDS_CD_LINK_NAME, u"CD-ROM에 굽기  "},
        {IDS_FOLDER_LINK_NAME, u"저장소로 전송"},
        {IDS_COULD_NOT_CREATE, u"%1!s!을(를) 만들 수 없습니다."},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 링크 속성"},
        {IDS_CREATE_CAPTION, u"저장 위치"},
        {IDS_CREATE_QUESTION, u"저장 위치 “%s”이(가) 없습니다. 만드시겠습니까?"},
        {IDS_ERROR_CAPTION, u"오류"},
        {IDS_INVALID_CHARACTERS, u"위치에는 다음 문자를 사용할 수 없습니다: / * ? \" < > |"},
    },
    StorageDialogs(kDialogTexts)};

}  // namespace
