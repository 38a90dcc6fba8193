// The Korean texts of the button tool's message boxes. The command lines of the usage text
// stay as they are typed (only what each does is translated); "%s" is the model code.
#include "LinkSupport/LanguageResources.h"
#include "QelButton/ButtonStrings.h"

namespace {

using namespace lk::qelbutton;

const LanguageResources kKorean{
    LANG_KOREAN_KOREA,
    {
        {IDS_USAGE,
         u"QelButton\r\n\t이 사용법 메시지 표시\r\nQelButton list\r\n\t알려진 스캐너 모델 목록 "
         u"표시\r\nQelButton installed\r\n\t설치된 스캐너 모델 목록 표시\r\nQelButton buttons "
         u"<MODEL>\r\n\t모델의 버튼 명령 목록 표시\r\nQelButton do <MODEL> command \r\n\t모델에 대해 지정한 "
         u"버튼 이벤트 실행\r\nQelButton do \"<FriendlyName>\" <ButtonName> Configure\r\n\t이 버튼의 LK4 "
         u"구성 열기\r\nQelButton release \"<FriendlyName>\" <ButtonName> "
         u"\"<FolderPath>\"\r\n\t<FolderPath>의 파일을 LK4로 전달"},
        {IDS_USAGE_CAPTION, u"QelButton - 사용법"},
        {IDS_UNKNOWN_COMMAND, u"알 수 없는 명령"},
        {IDS_UNKNOWN_MODEL, u"알 수 없는 스캐너 모델"},
        {IDS_PARSE_FAILED, u"명령줄 인수를 구문 분석할 수 없습니다."},
        {IDS_NO_HWSTATUS, u"HWStatus 개체를 만들 수 없습니다."},
        {IDS_NO_TRAY_HANDLER, u"Tray Handler 개체를 만들 수 없습니다."},
        {IDS_NO_BUTTON_EVENT, u"버튼 이벤트를 실행할 수 없습니다."},
        {IDS_NO_DRIVER,
         u"스캐너 인스턴스를 만들지 못했습니다.\r\nQelButton을 사용하려면 Larkspan과 선택한 모델의\r\n스캐너 "
         u"드라이버가 설치되어 있어야 합니다."},
        {IDS_BUTTON_EVENTS, u"QelButton - %s의 버튼 이벤트"},
        {IDS_EVENTS_FAILED, u"이벤트를 가져오는 중 오류가 발생했습니다."},
        {IDS_KNOWN_MODELS, u"QelButton - 알려진 스캐너 모델"},
        {IDS_NO_INSTALLED, u"설치된 스캐너 없음"},
        {IDS_INSTALLED, u"설치된 스캐너"},
        {IDS_BAD_NAME, u"스캐너 이름과 버튼 이름에는 “!” 또는 “##”을 사용할 수 없습니다."},
    }};

}  // namespace
