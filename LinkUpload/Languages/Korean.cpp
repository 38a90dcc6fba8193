// The Korean texts of the upload component: its string table and the texts of dialogs 103 and
// 108. The line break of string 103 stays (two lines of a balloon tip); the module's name, the
// help files and topics and the destination's name are fixed and stay in UploadPageResources.cpp.
#include "LinkUpload/UploadLanguage.h"
#include "LinkUpload/UploadPages.h"

namespace {

const UploadDialogTexts kDialogTexts{
    .properties =
        {u"이 대상으로 스캔한 문서는 FTP, SFTP 또는 FTPS 서버로 전송됩니다.",
         u"이 링크에는 전역 구성 속성이 없습니다. [스캔 구성 속성] 창에서 대상 서버 설정을 구성하십시오.",
         u"로그 파일 보기"},
    .server = u"서버",
    .port = u"포트",
    .user = u"사용자",
    .password = u"암호",
    .folder = u"대상 폴더:",
    .passive = u"수동 모드 사용",
};

const LanguageResources kKorean{
    LANG_KOREAN_KOREA,
    {
        {IDS_FTP_PORT_RANGE, u"포트는 0-65535 사이의 값이어야 합니다."},
        {IDS_FTP_ERROR, u"오류"},
        {IDS_FTP_HOST_CHARACTERS,
         u"호스트 이름에는 특수 문자를 사용할 수 없습니다.\r\n[a-z][A-Z][0-9] 및 [.-]만 사용하십시오."},
        {IDS_FTP_PROPERTIES_TITLE, u"FTP 전송 속성"},
        {IDS_FTP_CONFIGURATION_TITLE, u"FTP 전송 구성"},
    },
    UploadDialogs(kDialogTexts)};

}  // namespace
