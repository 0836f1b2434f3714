#pragma once

#include "base/Service.h"
#include "model/layers/ComplexityLevel.h"

#include <QObject>

namespace lumetra {

/// Keeps the enabled layers, and the selected one, in step with the board's complexity level.
class ComplexityManager : public QObject, public Service<ComplexityManager> {
    Q_OBJECT

public:
    /// The board's.
    ComplexityLevel complexityLevel() const;
    /// For a change that is replayed, undone or redone: it is not recorded. A level that does not exist is ignored.
    void setComplexityLevel(ComplexityLevel level);

    /// The user's steps; they return the resulting id.
    int onComplexityIncrease() { return changeBy(1); }
    int onComplexityDecrease() { return changeBy(-1); }

    /// Applies the board's level and announces it. Call it when an editor starts.
    void setDataAccordingToSetStance();

Q_SIGNALS:
    /// The user has changed the level: the editor records this as an action.
    void changedByUser(int previousId, int id);
    void complexityChanged(lumetra::ComplexityLevel level);

private:
    int changeBy(int step);
    void applyLayersAccordingToComplexityLevel();
    void moveSelectionOffDisabledLayer();
};

} // namespace lumetra
