#pragma once

#include <QImage>
#include <QQuickItem>

namespace lumetra::test {

/// Uses a window as a person would, through real touch, mouse and key events.
///
/// An item is named by a selector: an `objectName`, or "=" and the exact text that it shows, or several of these joined
/// by " > " from an ancestor down, as in "projectCard > menuButton" or "alert > =Delete". Only visible items count,
/// and those of the topmost popup come first. Whatever is not found in time throws `std::runtime_error`, which fails
/// the test.
class WindowDriver {
public:
    /// What `tap` and `drag` use.
    enum class Pointer { Touch, Mouse };

    static constexpr QSize TABLET{1280, 800};
    static constexpr QSize PHONE{412, 915};

    explicit WindowDriver(QQuickWindow& window, Pointer pointer = Pointer::Touch);
    void setPointer(Pointer pointer) { m_pointer = pointer; }
    QQuickWindow& window() const { return m_window; }

    /// Null when there is none just now.
    QQuickItem* find(const QString& selector) const;
    QList<QQuickItem*> findAll(const QString& selector) const;
    bool isShown(const QString& selector) const { return find(selector) != nullptr; }
    /// Waits for the item.
    QQuickItem* item(const QString& selector) const;
    template <typename T>
    T* item(const QString& selector) const {
        return qobject_cast<T*>(item(selector));
    }
    void waitFor(const QString& selector) const { item(selector); }
    void waitUntilGone(const QString& selector) const;
    /// Waits for the item and gives its `text` property.
    QString text(const QString& selector) const { return item(selector)->property("text").toString(); }
    /// Every text that is showing.
    QStringList texts() const;

    /// Waits until the item is enabled and at rest, scrolls it into view and gives its centre in the window.
    QPointF reach(const QString& selector);
    /// A point of an item, in the window's coordinates, which every function that takes a point expects.
    QPointF pointIn(const QString& selector, QPointF local) const { return item(selector)->mapToScene(local); }
    /// Where the item lies in the window.
    QRectF rectOf(const QString& selector) const;
    /// Pages through a list, which makes its rows only near the view, until the item exists.
    void scrollTo(const QString& list, const QString& selector);

    void tap(const QString& selector) { tap(reach(selector)); }
    void tap(QPointF point, Qt::KeyboardModifiers modifiers = {});
    void doubleTap(const QString& selector) { doubleTap(reach(selector)); }
    void doubleTap(QPointF point);
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {});
    /// The steps of a tap or a drag, for looking at what happens in between or for holding.
    void press(QPointF point, Qt::KeyboardModifiers modifiers = {});
    void moveTo(QPointF point, int steps = 6);
    void release();

    /// Two fingers around `centre` whose distance changes while their middle moves by `shift`.
    void pinch(QPointF centre, qreal fromDistance, qreal toDistance, QPointF shift = {});
    void hover(QPointF point);
    void click(QPointF point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    void dragWith(Qt::MouseButton button, QPointF from, QPointF to);
    /// Positive notches turn the wheel away from the user.
    void wheel(QPointF point, int notches, Qt::KeyboardModifiers modifiers = {});

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Types into whatever has the focus.
    void type(const QString& text);
    /// Taps a field and replaces its text.
    void fill(const QString& selector, const QString& text);
    /// Opens a `DropdownMenu` and taps the entry with that text.
    void choose(const QString& dropdown, const QString& entry);

    void resize(QSize size);
    /// Waits until layouts are done and no popup is opening or closing.
    void settle();
    QImage grab();
    /// Saves "<name>.png" in the folder that LUMETRA_SCREENSHOTS names, or else in "screenshots" of the build folder.
    QImage screenshot(const QString& name);
    /// "<name>-tablet.png" and "<name>-phone.png"; the window then has its size again.
    void screenshotBothSizes(const QString& name);

private:
    void nextFrame();
    bool isPopupMoving() const;
    [[noreturn]] void fail(const QString& what) const;

    QQuickWindow& m_window;
    Pointer m_pointer;
    QPointF m_position;
    Qt::MouseButton m_button = Qt::NoButton;
    Qt::KeyboardModifiers m_modifiers;
};

} // namespace lumetra::test
