// ListKindNames.h: the exported script class names and type keys of the list kinds.
#pragma once

namespace Trelis {

// ---- Script class names ----
inline constexpr char kWzListBoxClassName[] = "ListBox";
inline constexpr char kWzDropDownListClassName[] = "DropDownList";
inline constexpr char kWzTreeViewClassName[] = "TreeView";
inline constexpr char kWzListItemClassName[] = "ListItem";

// ---- Type keys, as scripts give them to add() ----
inline constexpr char kListBoxElement[] = "listbox";
inline constexpr char kDropDownListElement[] = "dropdownlist";
inline constexpr char kTreeViewElement[] = "treeview";
inline constexpr char kListItemElement[] = "item";
inline constexpr char kListSepItemElement[] = "separator";
inline constexpr char kListNodeItemElement[] = "node";

// The default event of the lists.
inline constexpr char kWzListEventOnChange[] = "onChange";

} // namespace Trelis
