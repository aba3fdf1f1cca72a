// Ostrel_UIFont.cpp: measuring texts with the host drawing supplier's interface font.
#include "core/Ostrel_UIFont.h"

#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_TrelisFactory.h"
#include "inkrig/Supplier.h"
#include "moxui/ui/Theme.h"

#include <cmath>

namespace Trelis {

namespace {

constexpr int kInterfaceFontId = 0;

// The host's interface font, null while the toolkit has no drawing supplier.
inkrig::FontP interfaceFont() {
    Ostrel_ResourceNameService* service = Ostrel_TrelisFactory::getPlatformService();
    inkrig::SupplierInterface* supplier = service ? service->osSupplier() : nullptr;
    if (!supplier) return nullptr;
    return supplier->NewFont(moxui::ui::GetFontName(kInterfaceFontId), 0,
                             moxui::ui::GetFontSize(kInterfaceFontId));
}

} // namespace

Ostrel_UIFont::Ostrel_UIFont() {
    initPlatformData();
}

Ostrel_UIFont::Ostrel_UIFont(const QvCore::String& family, const QvCore::String& styleName,
                             double size)
    : UIFont(family, styleName, size) {
    initPlatformData();
}

Ostrel_UIFont::Ostrel_UIFont(const QvCore::Array& arguments) : UIFont(arguments) {
    initPlatformData();
}

void Ostrel_UIFont::initPlatformData() {
    mBaseline = moxui::ui::GetFontSize(kInterfaceFontId);
}

void Ostrel_UIFont::measureString(UIWidget*, const QvCore::String& text, double& width,
                                  double& height, int wrap) {
    const inkrig::FontP font = interfaceFont();
    if (!font) {
        width = height = 0;
        return;
    }
    if (!wrap) {
        width = font->GetStringWidth(text.wstr());
        height = std::ceil(font->GetAscent()) + std::ceil(font->GetDescent());
    } else {
        const double lineWidth = font->GetStringWidth(longestLine(text).wstr());
        if (width > lineWidth) width = lineWidth;
        height = font->GetWrappedHeight(text.wstr(), static_cast<float>(width));
    }
    width = std::ceil(width);
    height = std::ceil(height);
}

QvCore::String Ostrel_UIFont::longestLine(const QvCore::String& text) {
    const char16_t* units = text.wstr(); // up to the terminating zero
    const char16_t* longest = units;
    int longestLength = 0;
    const char16_t* start = units;
    for (const char16_t* at = units;; ++at) {
        if (*at != 0 && *at != u'\r' && *at != u'\n') continue;
        const int length = static_cast<int>(at - start);
        if (length > longestLength) {
            longest = start;
            longestLength = length;
        }
        if (*at == 0) break;
        start = at + 1;
    }
    return QvCore::String(longest, static_cast<std::size_t>(longestLength));
}

} // namespace Trelis
