/*
 * Turns the error code of a finished download into the text for a label, with an empty text for
 * success, which leaves the label blank.
 */
#include "game/cases/CustomPictureErrors.h"

#include <fmt/format.h>

namespace Assets::Scripts::Custom {

std::string PictureErrorText(const zv::PictureDownload& download) {
    using zv::PictureError;
    // There is no default case, so a compiler that checks switches over enums can report a newly
    // added error code.
    switch (download.error) {
        case PictureError::None:
            return {};
        case PictureError::UnsupportedAddress:
            return "Адрес должен начинаться с http:// или https://";
        case PictureError::RedirectRefused:
            return "Сайт отправил на недопустимый адрес";
        case PictureError::TooManyRedirects:
            return "Слишком много перенаправлений";
        case PictureError::Unreachable:
            return "Не удалось связаться с сайтом";
        case PictureError::TimedOut:
            return "Сайт слишком долго не отвечает";
        case PictureError::HttpStatus:
            // Status 404 gives "Сайт ответил ошибкой 404"; without a positive status the number is
            // left out.
            return download.status > 0 ? fmt::format("Сайт ответил ошибкой {}", download.status)
                                       : std::string("Сайт ответил ошибкой");
        case PictureError::TooLarge:
            // The size is fixed text and does not follow the limits given to a download.
            return "Файл больше 16 МБ";
        case PictureError::NotAPicture:
            return "По адресу не картинка PNG или JPEG";
        case PictureError::PictureTooLarge:
            return "Картинка больше 4096 × 4096 точек";
        case PictureError::BrokenPicture:
            return "Картинка повреждена";
        case PictureError::Cancelled:
            return "Загрузка отменена";
        case PictureError::NetworkError:
            return "Ошибка сети";
    }
    // Reached only by a value that none of the cases lists.
    return "Не удалось загрузить картинку";
}

}  // namespace Assets::Scripts::Custom
