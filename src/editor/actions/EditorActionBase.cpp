/*
 * Funnels the public entry points into the last overload of `ApplyForElementList`, which filters
 * the list, checks the right to edit and runs the virtual `ApplyAction` inside a `Recording`. The
 * selection helpers work on the `Selector` or on the elements' own flags, depending on which
 * editor was started last.
 */
#include "editor/actions/EditorActionBase.h"

#include "base/PcbLog.h"
#include "editor/actions/ActionManager.h"
#include "editor/actions/Recording.h"
#include "editor/connections/TrackConnectionHandler.h"
#include "editor/selection/Selector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "EditorActionBase";

/// The class name without its namespace, for the log.
QString classNameOf(const EditorActionBase& action) {
    const char* mangled = typeid(action).name();
    int status = 0;
    // `__cxa_demangle` allocates its result with malloc, so it has to be released with
    // `std::free`.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    // `lumetra::RotateAction` becomes `RotateAction`. If demangling fails, the mangled name is
    // used instead of the null pointer.
    return QString::fromLatin1(status == 0 ? name.get() : mangled).section("::", -1);
}

} // namespace

void EditorActionBase::ApplyForElement(const ElementPtr& element) {
    PcbLog::d("****EditorActionBase", "convert element to schematic HERE !");
    ApplyForElementList({element});
}

void EditorActionBase::ApplyForSelection(std::optional<MetricCoord> coord, float param) {
    ApplyForElementList(currentSelection(), coord, param);
}

void EditorActionBase::ApplyForElementList(ElementList elements, std::optional<MetricCoord> coord, float param,
                                           int intParam) {
    ApplyForElementList(nullptr, std::move(elements), coord, param, intParam);
}

void EditorActionBase::ApplyForElementList(const ElementPtr& clickedOnStart, ElementList elements,
                                           std::optional<MetricCoord> coord, float param, int intParam) {
    // Null entries go too, so `ApplyAction` gets neither a null nor, after the check below, an
    // empty list and may call `front()`.
    std::erase_if(elements,
                  [](const ElementPtr& element) { return !element || element->kind() == ElementKind::Board; });
    if (elements.empty()) {
        PcbLog::d(LOGTAG, "Selection list is empty, return");
        return;
    }
    if (!ActionManager::mayEdit())
        return;

    const QString className = PcbLog::isDebugEnabled() ? classNameOf(*this) : QString();
    const int count = int(elements.size());
    // Lives until the function returns, so the link update after `ApplyAction` belongs to the same
    // undo step.
    const Recording recording(editorType());
    PcbLog::d(LOGTAG, "OnActionStarted [{0}] : elements : {1}", className, count);
    // Any negative `intParam` arrives as -1: -5 becomes -1, while 3 stays 3.
    ApplyAction(elements, {coord, param, std::max(intParam, -1)});
    if (clickedOnStart && !inSchematicEditor())
        TrackConnectionHandler::handleAfterAction(*clickedOnStart);
    PcbLog::d(LOGTAG, "OnActionFinished [{0}] : elements : {1}", className, count);
    PcbLog::d(LOGTAG, "finishAction([{0}], [{1} elements], [{2}])", className, count, editorType());
}

ElementList EditorActionBase::currentSelection() {
    if (!inSchematicEditor())
        return Selector::Instance().SelectedList();
    ElementList selected;
    std::ranges::copy_if(PCBElementsHolder::Instance().elementList(), std::back_inserter(selected),
                         &PCBElement::isSelected);
    return selected;
}

void EditorActionBase::selectOnly(const ElementList& elements) {
    Selector::Instance().DeselectAll();
    if (!inSchematicEditor()) {
        Selector::Instance().AddAllToSelection(elements);
        return;
    }
    // `currentSelection` returns a list of its own, so clearing flags does not disturb this loop.
    // The old flags must go before the new ones are set, as the two lists may share elements.
    for (const ElementPtr& element : currentSelection())
        element->setSelected(false);
    for (const ElementPtr& element : elements)
        element->setSelected(true);
}

bool EditorActionBase::inSchematicEditor() {
    return ActionManager::Instance().lastStartedEditor == EditorType::SCHEMATIC_EDITOR;
}

} // namespace lumetra
