#pragma once

#include "view/panels/PcbInputScript.h"

#include <array>

namespace lumetra {

class PositionablePcbElement;

/// The position and rotation of the one selected pad or text. `SelectionPanel` shows it.
class SelectionUIHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    /// False for any other selection; the position is then unknown.
    Q_PROPERTY(bool editable READ isEditable NOTIFY changed)
    Q_PROPERTY(lumetra::PcbInputScript* posX MEMBER Pos_X CONSTANT)
    Q_PROPERTY(lumetra::PcbInputScript* posY MEMBER Pos_Y CONSTANT)
    Q_PROPERTY(lumetra::PcbInputScript* rot MEMBER Rot CONSTANT)

public:
    explicit SelectionUIHelper(QObject* parent = nullptr);

    bool isEditable() const { return m_values.has_value(); }

    PcbInputScript* Pos_X;
    PcbInputScript* Pos_Y;
    PcbInputScript* Rot;

Q_SIGNALS:
    void changed();

private:
    using Setter = void (*)(PositionablePcbElement&, float);

    PcbInputScript* makeInput(PcbInputScript::InputUnitType unit, Setter set);
    void refresh();
    void showValues();

    bool m_shown = false;
    /// X, y and rotation.
    std::optional<std::array<float, 3>> m_values;
};

} // namespace lumetra
