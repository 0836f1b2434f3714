/*
 * Finds items of a Qt Quick window by walking its visible item tree, and sends touch, mouse, wheel
 * and key events to that window. An action on a selector first goes through reach, which polls
 * until the item stands still and yields a point; the event functions work on points alone. press
 * stores the position, modifiers and button that moveTo and release read, so a gesture must call
 * them in that order. Waiting keeps the event loop turning, and a wait that runs out ends in fail,
 * which throws with the texts on show.
 */
#include "support/WindowDriver.h"

#include "support/Paths.h"
#include "support/Wait.h"

#include <QDir>
#include <QQuickWindow>
#include <QTest>

namespace lumetra::test {

namespace {

// Created on first use and kept for the whole process, so every driver sends its touches from the
// same device.
QPointingDevice* touchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

// This is the item that a popup puts into the overlay. Its QObject parent is the popup itself,
// which the callers ask for its type and its state.
bool isPopup(const QQuickItem* item) {
    return item->inherits("QQuickPopupItem");
}

QString shownText(const QQuickItem* item) {
    // Only items that draw text count. A button also has a text property, but its inner label
    // already shows it, and the text would be found twice.
    const bool showsText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return showsText ? item->property("text").toString() : QString();
}

// Lists a parent before its children. The overlay goes ahead of its siblings, and its own children
// are taken last to first: a page and an overlay holding a menu and then an alert give overlay,
// alert, menu, page.
void collectVisible(const QQuickItem* parent, QList<QQuickItem*>& items) {
    QList<QQuickItem*> children = parent->childItems();
    if (parent->inherits("QQuickOverlay"))
        std::ranges::reverse(children);
    std::ranges::stable_partition(children, [](const QQuickItem* child) { return child->inherits("QQuickOverlay"); });
    for (QQuickItem* child : children) {
        // A tool tip is left out with all its content, so its text matches no selector and its
        // fading does not hold up settle.
        if (child->isVisible() && !(isPopup(child) && child->parent()->inherits("QQuickToolTip"))) {
            items << child;
            collectVisible(child, items);
        }
    }
}

QList<QQuickItem*> visibleItemsIn(const QQuickItem* parent) {
    QList<QQuickItem*> items;
    collectVisible(parent, items);
    return items;
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF({}, item->size()));
}

/// Moves a flickable along one axis just far enough to show what lies from `start` to `end` in its coordinates.
void reveal(QQuickItem* flickable, const char* position, qreal start, qreal end, qreal extent) {
    const qreal centre = (start + end) / 2;
    // An item whose centre shows is left alone even if its edges are cut off, because the centre
    // is what gets tapped.
    if (centre > 0 && centre < extent)
        return;
    // With an extent of 100, an item from 120 to 160 gives a shift of 60 and ends at the far edge;
    // one from -30 to 10 gives -30 and starts at the near edge. One from 200 to 350 does not fit,
    // so a shift of 225 puts its centre in the middle.
    const qreal shift = end - start > extent ? centre - extent / 2 : start < 0 ? start : end - extent;
    flickable->setProperty(position, flickable->property(position).toReal() + shift);
}

void scrollIntoView(const QQuickItem* item) {
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        // Mapped afresh for each flickable, from the inside out, since scrolling an inner one has
        // already moved the item within the outer ones.
        const QRectF rect = item->mapRectToItem(ancestor, QRectF({}, item->size()));
        if (ancestor->property("contentWidth").toReal() > ancestor->width())
            reveal(ancestor, "contentX", rect.left(), rect.right(), ancestor->width());
        if (ancestor->property("contentHeight").toReal() > ancestor->height())
            reveal(ancestor, "contentY", rect.top(), rect.bottom(), ancestor->height());
    }
}

} // namespace

WindowDriver::WindowDriver(QQuickWindow& window, Pointer pointer) : m_window(window), m_pointer(pointer) {
    touchScreen();
    if (!waitUntil([&] { return window.isExposed(); }))
        fail("the window does not appear");
    window.requestActivate();
    if (!waitUntil([&] { return window.isActive(); }))
        fail("the window does not get the focus");
}

QQuickItem* WindowDriver::find(const QString& selector) const {
    return findAll(selector).value(0);
}

QList<QQuickItem*> WindowDriver::findAll(const QString& selector) const {
    QList<QQuickItem*> found{m_window.contentItem()};
    for (const QString& step : selector.split(" > ")) {
        // Each step searches below the matches of the step before, so the order of the ancestors
        // carries over. If one match lies inside another, an item below both is met twice, hence
        // the check for duplicates.
        for (const QQuickItem* ancestor : std::exchange(found, {})) {
            for (QQuickItem* item : visibleItemsIn(ancestor)) {
                const bool matches = step.startsWith('=') ? shownText(item) == step.mid(1) : item->objectName() == step;
                if (matches && !found.contains(item))
                    found << item;
            }
        }
    }
    return found;
}

// An item that is already there is returned without running any events. The pointer may dangle
// once events run again, so look the item up anew after a wait.
QQuickItem* WindowDriver::item(const QString& selector) const {
    QQuickItem* found = nullptr;
    if (!waitUntil([&] { return (found = find(selector)) != nullptr; }))
        fail(selector + " does not appear");
    return found;
}

void WindowDriver::waitUntilGone(const QString& selector) const {
    if (!waitUntil([&] { return !isShown(selector); }))
        fail(selector + " does not go");
}

QStringList WindowDriver::texts() const {
    QStringList texts;
    for (const QQuickItem* item : visibleItemsIn(m_window.contentItem()))
        texts << shownText(item);
    texts.removeAll(QString());
    return texts;
}

QPointF WindowDriver::reach(const QString& selector) {
    QRectF rect;
    // A panel that slides in may stand still outside the window for a frame before it starts to move.
    const auto isInWindow = [&] { return !rect.isEmpty() && m_window.contentItem()->contains(rect.center()); };
    // One try scrolls, notes the place, lets a frame pass and looks the item up again. The old
    // pointer is then only compared, never followed, as the item may have been deleted or replaced
    // meanwhile.
    const auto isAtRest = [&] {
        const QQuickItem* before = item(selector);
        scrollIntoView(before);
        rect = sceneRect(before);
        settle();
        const QQuickItem* after = find(selector);
        return after == before && after->isEnabled() && sceneRect(after) == rect && isInWindow();
    };
    if (!waitUntil(isAtRest)) {
        // The rectangle of the last try is still in place and tells which of the two reasons
        // applies.
        if (!isInWindow())
            fail(selector + " has no size or lies outside the window");
        fail(selector + " stays disabled or keeps moving");
    }
    return rect.center();
}

void WindowDriver::scrollTo(const QString& list, const QString& selector) {
    QQuickItem* view = item(list);
    // Starts at originY because the top of a list view's content need not be at 0.
    view->setProperty("contentY", view->property("originY"));
    for (settle(); !isShown(selector); settle()) {
        if (view->property("atYEnd").toBool())
            fail(selector + " is not in " + list);
        // Half a view per step makes neighbouring views overlap, so no row is jumped over: a
        // height of 400 moves by 200.
        view->setProperty("contentY", view->property("contentY").toReal() + view->height() / 2);
    }
    reach(selector);
}

void WindowDriver::tap(QPointF point, Qt::KeyboardModifiers modifiers) {
    press(point, modifiers);
    release();
}

void WindowDriver::doubleTap(QPointF point) {
    if (m_pointer == Pointer::Mouse) {
        QTest::mouseDClick(&m_window, Qt::LeftButton, {}, point.toPoint());
    } else {
        tap(point);
        tap(point);
    }
}

void WindowDriver::drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers) {
    press(from, modifiers);
    moveTo(to);
    release();
}

void WindowDriver::press(QPointF point, Qt::KeyboardModifiers modifiers) {
    m_position = point;
    m_modifiers = modifiers;
    // From here on the button, not the pointer setting, tells mouse from touch: NoButton means a
    // finger. A call to setPointer during a gesture therefore does not change how it goes on.
    m_button = m_pointer == Pointer::Mouse ? Qt::LeftButton : Qt::NoButton;
    if (m_button) {
        hover(point);
        QTest::mousePress(&m_window, m_button, modifiers, point.toPoint());
    } else {
        QTest::touchEvent(&m_window, touchScreen()).press(0, point.toPoint());
    }
}

// Sends evenly spaced moves that end exactly on the point: from (0, 0) to (60, 30) in 6 steps, the
// first goes to (10, 5). The stored position is already the target, where release will lift.
void WindowDriver::moveTo(QPointF point, int steps) {
    const QPointF start = std::exchange(m_position, point);
    for (int step = 1; step <= steps; ++step) {
        const QPoint next = (start + (point - start) * step / steps).toPoint();
        if (m_button)
            QTest::mouseEvent(QTest::MouseMove, &m_window, Qt::NoButton, m_modifiers, next);
        else
            QTest::touchEvent(&m_window, touchScreen()).move(0, next);
        // Qt Quick holds touch moves back until the next frame.
        nextFrame();
    }
}

void WindowDriver::release() {
    if (m_button)
        QTest::mouseRelease(&m_window, std::exchange(m_button, Qt::NoButton), m_modifiers, m_position.toPoint());
    else
        QTest::touchEvent(&m_window, touchScreen()).release(0, m_position.toPoint());
    runPendingEvents();
}

// The fingers lie level, each half the distance from the middle. Going from 100 to 200 around x =
// 200 without a shift, they start at 150 and 250, stand at 125 and 275 after step 4 and end at 100
// and 300.
void WindowDriver::pinch(QPointF centre, qreal fromDistance, qreal toDistance, QPointF shift) {
    constexpr int STEPS = 8;
    const auto finger = [&](int side, int step) {
        const qreal progress = qreal(step) / STEPS;
        return (centre + shift * progress + QPointF(side * std::lerp(fromDistance, toDistance, progress) / 2, 0))
            .toPoint();
    };
    QTest::touchEvent(&m_window, touchScreen()).press(0, finger(-1, 0)).press(1, finger(1, 0));
    for (int step = 1; step <= STEPS; ++step) {
        QTest::touchEvent(&m_window, touchScreen()).move(0, finger(-1, step)).move(1, finger(1, step));
        nextFrame();
    }
    QTest::touchEvent(&m_window, touchScreen()).release(0, finger(-1, STEPS)).release(1, finger(1, STEPS));
    runPendingEvents();
}

void WindowDriver::hover(QPointF point) {
    QTest::mouseMove(&m_window, point.toPoint());
}

void WindowDriver::click(QPointF point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    hover(point);
    QTest::mouseClick(&m_window, button, modifiers, point.toPoint());
    runPendingEvents();
}

void WindowDriver::dragWith(Qt::MouseButton button, QPointF from, QPointF to) {
    m_position = from;
    m_modifiers = {};
    // Set here instead of through press, which would put a finger down when the driver is set to
    // touch; moveTo and release then use the mouse.
    m_button = button;
    hover(from);
    QTest::mousePress(&m_window, button, {}, from.toPoint());
    moveTo(to);
    release();
}

void WindowDriver::wheel(QPointF point, int notches, Qt::KeyboardModifiers modifiers) {
    hover(point);
    // One notch is 120 units of angle, so -2 notches give -240. The pixel delta stays empty.
    QWheelEvent event(point, m_window.mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {},
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&m_window, &event);
    runPendingEvents();
}

void WindowDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&m_window, key, modifiers);
    runPendingEvents();
}

void WindowDriver::type(const QString& text) {
    // Goes by code points, so a character that takes two UTF-16 units, such as an emoji, arrives
    // as one key event. The key code is that of the capital, while the text keeps its case.
    for (const char32_t character : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, &m_window, Qt::Key(QChar::toUpper(character)),
                            QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
    runPendingEvents();
}

void WindowDriver::fill(const QString& selector, const QString& text) {
    // isShown below looks only once, so the field has to be there before its optional inner input
    // is looked for.
    waitFor(selector);
    const QString input = selector + " > input";
    tap(isShown(input) ? input : selector);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    type(text);
}

void WindowDriver::choose(const QString& dropdown, const QString& entry) {
    tap(dropdown);
    // The entry may have no row until the list is scrolled, and a tap alone would wait for it in
    // vain.
    scrollTo("options", "options > =" + entry);
    tap("options > =" + entry);
    settle();
}

void WindowDriver::resize(QSize size) {
    m_window.resize(size);
    if (!waitUntil([&] { return m_window.contentItem()->size() == QSizeF(size); }))
        fail("the window does not take its new size");
    settle();
}

void WindowDriver::settle() {
    if (!waitUntil([this] { return !isPopupMoving(); }))
        fail("a popup keeps moving");
    nextFrame();
}

QImage WindowDriver::grab() {
    settle();
    return m_window.grabWindow();
}

QRectF WindowDriver::rectOf(const QString& selector) const {
    return sceneRect(item(selector));
}

QImage WindowDriver::screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("LUMETRA_SCREENSHOTS", programPath("../screenshots"));
    // Only for the picture's sake: fades end within this time.
    runEventsFor(std::chrono::milliseconds(300));
    const QImage image = grab();
    if (!QDir().mkpath(folder) || !image.save(folder + '/' + name + ".png"))
        fail("cannot save a screenshot in " + folder);
    return image;
}

void WindowDriver::screenshotBothSizes(const QString& name) {
    const QSize before = m_window.size();
    resize(TABLET);
    screenshot(name + "-tablet");
    resize(PHONE);
    screenshot(name + "-phone");
    resize(before);
}

void WindowDriver::nextFrame() {
    bool polished = false;
    const QObject context;
    // The signal comes on the GUI thread after items are polished. The context is destroyed before
    // the flag that the lambda writes to, which ends the connection in time.
    QObject::connect(&m_window, &QQuickWindow::afterAnimating, &context, [&] { polished = true; });
    // An idle window draws nothing by itself, so a frame has to be asked for.
    m_window.update();
    if (!waitUntil([&] { return polished; }))
        fail("the window draws no frame");
}

bool WindowDriver::isPopupMoving() const {
    return std::ranges::any_of(visibleItemsIn(m_window.contentItem()), [](const QQuickItem* item) {
        // A popup counts as opened only when no transition runs; one that is visible but not
        // opened is on its way in or out.
        return isPopup(item) && !item->parent()->property("opened").toBool();
    });
}

void WindowDriver::fail(const QString& what) const {
    throw std::runtime_error((what + "; the window shows: " + texts().join(" | ")).toStdString());
}

} // namespace lumetra::test
