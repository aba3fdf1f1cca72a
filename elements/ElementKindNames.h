// ElementKindNames.h: the exported script class names and type keys of the element kinds, and the
// names of their default events.
#pragma once

namespace Trelis {

// ---- Script class names ----
inline constexpr char kWzButtonClassName[] = "Button";
inline constexpr char kWzIconButtonClassName[] = "IconButton";
inline constexpr char kWzCheckboxClassName[] = "Checkbox";
inline constexpr char kWzRadioButtonClassName[] = "RadioButton";
inline constexpr char kWzEditTextClassName[] = "EditText";
inline constexpr char kWzStaticTextClassName[] = "StaticText";
inline constexpr char kWzImageClassName[] = "Image";
inline constexpr char kWzSliderClassName[] = "Slider";
inline constexpr char kWzScrollbarClassName[] = "Scrollbar";
inline constexpr char kWzProgressbarClassName[] = "Progressbar";
inline constexpr char kWzCustomClassName[] = "Custom";

// ---- Type keys, as scripts give them to add() ----
inline constexpr char kButtonElement[] = "button";
inline constexpr char kIconButtonElement[] = "iconbutton";
inline constexpr char kCheckBoxElement[] = "checkbox";
inline constexpr char kRadioButtonElement[] = "radiobutton";
inline constexpr char kEditTextElement[] = "edittext";
inline constexpr char kStaticTextElement[] = "statictext";
inline constexpr char kImageElement[] = "image";
inline constexpr char kSliderElement[] = "slider";
inline constexpr char kScrollbarElement[] = "scrollbar";
inline constexpr char kProgressbarElement[] = "progressbar";
inline constexpr char kCustomBoundedValueElement[] = "customBoundedValue";
inline constexpr char kCustomButtonElement[] = "customButton";
inline constexpr char kCustomViewElement[] = "customView";

// ---- Default events ----
inline constexpr char kWzEventOnClick[] = "onClick";
inline constexpr char kWzEventOnChange[] = "onChange";
inline constexpr char kWzEventNone[] = "";

} // namespace Trelis
