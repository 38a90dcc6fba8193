// The Russian texts of the picture links: the string table, dialogs 108 and 114 and the
// context menu 202. The name of the application always offered is fixed and stays in
// PicturesResources.cpp.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"

namespace {

// Keeps the Russian captions in one place for the two builder calls that end the record below. The
// step texts put a full stop after the number where the other languages have a colon or its
// full-width form; the punctuation belongs to each translation, so code cannot count on a common
// separator when it handles these texts.
const PicturesTexts kTexts{
    .pageText = u"Приложения этой группы работают только с изображениями.",
    .deleteApplication = u"Удалить",
    .addApplication = u"Добавить",
    .addCaption = u"Добавление ссылки изображений",
    .addIntro = u"Здесь можно задать свое приложение, принимающее изображения.",
    .step1 = u"Шаг 1. Выберите путь к приложению",
    .browse = u"Обзор",
    .step2 = u"Шаг 2. Укажите имя приложения",
    .step3 = u"Шаг 3. Выберите значок приложения",
    .step4 = u"Шаг 4. Выберите форматы изображений, которые поддерживает приложение",
    .cancel = u"Отмена",
    .add = u"Добавить",
    .help = u"Справка",
    .sendTo = u"Отправить",
    .properties = u"Свойства",
};

// Joins the string rows to the dialogs and menus made from kTexts, in the positional order
// LanguageResources expects. A message changed here touches only the string table; button and step
// captions are changed in kTexts. The limits of 63 and 259 characters are written out in the
// sentences, so they do not follow a change made in code.
const LanguageResources kRussian{
    LANG_RUSSIAN_RUSSIA,
    {
        {IDS_SELECT_APPLICATION, u"Выберите добавляемое приложение"},
        {IDS_OPTIONS_ROOT, u"Цветные документы"},
        {IDS_OPTION_SCREEN_DPI, u"Преобразовывать точечные рисунки с разрешением экрана"},
        {IDS_OPTION_JPEG, u"Преобразовывать точечные рисунки в JPEG"},
        {IDS_FRAME_CAPTION, u"Свойства ссылок Larkspan 4.6"},
        {IDS_PAGE_TITLE, u"Документы-изображения"},
        {IDS_NAME_EMPTY, u"Укажите имя приложения."},
        {IDS_NAME_INVALID, u"Имя приложения не может содержать обратную косую черту (\\)."},
        {IDS_NAME_TOO_LONG, u"Имя приложения может содержать не более 63 символов."},
        {IDS_NAME_EXISTS, u"Приложение с таким именем уже есть в списке. Выберите другое имя."},
        {IDS_PATH_INVALID, u"Выберите существующее приложение (путь не длиннее 259 символов)."},
        {IDS_ADD_CAPTION, u"Добавление ссылки изображений"},
        {IDS_ADD_FAILED, u"Не удалось добавить приложение."},
    },
    PicturesDialogs(kTexts),
    PicturesMenus(kTexts)};

}  // namespace
