// The Korean texts of the SMTP component: its string table and the texts of dialogs 103, 108
// and 115. The line break of strings 102 and 108 stays (two lines of a balloon tip); the help
// files and topics are fixed and stay in SMTPPageResources.cpp.
#include "LinkSMTP/SMTPLanguage.h"
#include "LinkSMTP/SMTPPages.h"

namespace {

const SMTPDialogTexts kDialogTexts{
    .properties =
        {u"이 대상으로 스캔한 문서는 SMTP 서버를 통해 전자 메일로 전송됩니다.",
         u"이 링크에는 전역 구성 속성이 없습니다. [스캔 구성 속성] 창에서 대상 서버 설정을 구성하십시오.",
         u"로그 파일 보기"},
    .host = u"SMTP 서버",
    .port = u"포트",
    .encryption = u"암호화",
    .integrated = u"Windows 통합 인증 사용",
    .user = u"사용자(도메인\\이름)",
    .password = u"암호",
    .emailTo = u"받는 사람",
    .emailFrom = u"보낸 사람",
    .limit = u"크기 제한(MB)",
    .editMessage = u"제목 및 메시지 편집",
    .messageCaption = u"전자 메일 제목 및 메시지",
    .subject = u"제목",
    .message = u"메시지",
    .ok = u"확인",
    .cancel = u"취소",
    .labelWidth = 80,
};

const LanguageResources kKorean{
    LANG_KOREAN_KOREA,
    {
        {IDS_PORT_RANGE, u"포트는 0-65535 사이의 값이어야 합니다."},
        {IDS_DIGITS_ONLY, u"특수 문자를 사용할 수 없습니다.\r\n[0-9]만 사용하십시오."},
        {IDS_EMAIL_LENGTH, u"전자 메일 주소는 254자 미만이어야 합니다."},
        {IDS_PROPERTIES_TITLE, u"SMTP 속성"},
        {IDS_ERROR, u"오류"},
        {IDS_HOST_CHARACTERS,
         u"호스트 이름에는 특수 문자를 사용할 수 없습니다.\r\n[a-z][A-Z][0-9] 및 [.-]만 사용하십시오."},
        {IDS_CONFIGURATION_TITLE, u"SMTP 구성"},
        {IDS_DEFAULT_SUBJECT, u"Larkspan 4 SMTP 대상"},
        {IDS_DEFAULT_MESSAGE, u"Larkspan 4로 스캔한 이미지를 첨부합니다."},
        {IDS_NO_ENCRYPTION, u"없음"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 링크 속성"},
    },
    SMTPDialogs(kDialogTexts)};

}  // namespace
