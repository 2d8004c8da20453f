#pragma once
// RotateDialog: turns the selected shape of a slide to a whole angle from 0 to 359 degrees with a
// slider or a spin box. Every change shows on the slide at once, without undo or message; OK
// records the turn as one undoable command that also reaches the participants, Cancel turns the
// shape back. Shift held snaps the slider to 15 degree steps.

#include <QtCore/QPointF>
#include <QtWidgets/QDialog>

class QDialogButtonBox;
class QSlider;
class QSpinBox;

namespace KR {

class GraphicsScene;
class Item;

class RotateDialog : public QDialog
{
    Q_OBJECT
public:
    // scene may be null: the dialog then turns nothing.
    RotateDialog(GraphicsScene *scene, double angle, QPointF position);
    ~RotateDialog() override;

    QSlider *slider() const { return m_slider; }
    QSpinBox *spinBox() const { return m_spinBox; }
    bool isSnapping() const { return m_snapping; }

public slots:
    void sliderValueChanged(int value);
    void spinBoxValueChanged(int value);
    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void buildForm();
    // The first selected shape of the scene; null when there is none.
    Item *selectedItem() const;
    // Turns the selected shape about the centre of its rect, which keeps its place on the slide.
    void rotateSelectedItem(int angle);
    void updateHandles();

    GraphicsScene *m_scene;
    double m_openingAngle;
    QPointF m_openingPos;
    bool m_snapping = false;
    QSlider *m_slider = nullptr;
    QSpinBox *m_spinBox = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};

} // namespace KR
