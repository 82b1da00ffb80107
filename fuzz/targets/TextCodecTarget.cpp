#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "core/TextCodec.h"

#include <QStringDecoder>

namespace kelvane::fuzz {

// Any bytes under any Content-Type become text, and that text survives the trip out to a GBK file and back.
void FuzzDecodeIncoming(const std::uint8_t *data, std::size_t size)
{
    static const QByteArray contentTypes[] = {
        {},
        "text/html",
        "text/html; charset=utf-8",
        "text/html;charset=GBK",
        "text/plain; charset=\"gb2312\"",
        "text/html; charset='utf-8",
        "text/html; charset=iso-8859-1",
        "text/html; charset=no-such-charset",
        "text/html; charset=",
        "charset=\"",
    };
    FuzzInput input(data, size);
    const QByteArray &contentType = contentTypes[input.byte() % std::size(contentTypes)];
    const QByteArray bytes = input.restBytes();

    const QString text = DecodeIncoming(bytes, contentType);
    const QByteArray gbk = EncodeGbk(text);
    QStringDecoder gb18030("GB18030");
    const QString back = gb18030.decode(gbk);
    if (back != text)
        Fail("DecodeIncoming", QStringLiteral("the text did not come back whole from its GBK bytes"));
    if (GbkByteCount(text) != gbk.size())
        Fail("DecodeIncoming", QStringLiteral("GbkByteCount differs from the bytes written"));

    // Text that is plainly UTF-8, under no charset or a charset that names UTF-8, reads as UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString asUtf8 = utf8.decode(bytes);
    const bool namesUtf8 = contentType.toLower().contains("charset=utf-8");
    if (!utf8.hasError() && (!contentType.contains("charset=") || namesUtf8) && asUtf8 != text)
        Fail("DecodeIncoming", QStringLiteral("valid UTF-8 was not read as UTF-8"));
}

}  // namespace kelvane::fuzz
