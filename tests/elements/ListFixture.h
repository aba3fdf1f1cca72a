// ListFixture.h: a started toolkit with the list kinds registered on the list widget doubles,
// and helpers that make lists and read and write their members as a script would.
#pragma once

#include "elements/ListItemElement.h"
#include "qvcore/Error.h"
#include "support/TestListWidgets.h"
#include "support/ToolkitFixture.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Trelis {

class ListFixture : public ToolkitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A list of the class ("ListBox", "DropDownList", "TreeView") made by its prototype from the
    // creation arguments, as a container's add would; released by TearDown. Null when making it
    // failed.
    ElementBase* make(const char* className, const QvCore::Array& arguments = {});
    // Drops the test's reference on a list it made, before TearDown.
    void releaseList(ElementBase* list);
    // A plain object with the properties, as a script passes creation properties.
    static QvCore::Variant
    properties(std::initializer_list<std::pair<const char*, QvCore::Variant>> members);
    static QvCore::Variant array(std::initializer_list<QvCore::Variant> items) {
        return QvCore::Variant(QvCore::Array(items));
    }
    // The list's widget tree, as showing its window makes it.
    TestListWidget& showList(ElementBase& list);
    static TestListWidget& widgetOf(ElementBase& list);
    static TestListItemWidget& itemWidgetOf(ElementBase& item);

    // The child at the index, as an item.
    static ListItemElement& itemAt(ElementBase& list, int index);
    // add() on the list or node: the new item, or null with the code in lastCode.
    ListItemElement* add(ElementBase& list, QvCore::Array arguments);
    // The texts of the children, separated by blanks.
    static std::string texts(const ElementBase& list);

    QvCore::Variant get(ElementBase& element, std::uint32_t id);
    int put(ElementBase& element, std::uint32_t id, const QvCore::Variant& value);
    int call(ElementBase& element, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant* result = nullptr);

    QvCore::Error error;
    int lastCode = 0;

private:
    std::vector<ElementBase*> mMade;
};

} // namespace Trelis
