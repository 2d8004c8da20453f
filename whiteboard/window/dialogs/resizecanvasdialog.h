#pragma once
// ResizeCanvasDialog: changes the size of a slide's canvas (its scene rectangle from (0, 0)) by a
// percentage of the opening size, to the slide's contents, or to a typed or preset size, for the
// current slide or every slide of its workbook. Each change shows on the slide at once; OK makes
// it undoable commands that reach the participants, Cancel puts the opening size back. "Make
// Default" stores the entered size as the default of new slides.

#include <QtCore/QSize>
#include <QtWidgets/QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGraphicsScene;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace KR {

class GraphicsScene;

class ResizeCanvasDialog : public QDialog
{
    Q_OBJECT
public:
    // The largest canvas the dialog makes, whatever it is asked.
    static constexpr int MaxWidth = 16000;
    static constexpr int MaxHeight = 8000;

    ResizeCanvasDialog(QGraphicsScene *slide, QSize currentSize);
    ~ResizeCanvasDialog() override;

    QRadioButton *byPercentageButton() const { return m_byPercentage; }
    QRadioButton *fitToContentsButton() const { return m_fitToContents; }
    QRadioButton *bySizeButton() const { return m_bySize; }
    QSpinBox *percentageBox() const { return m_percentage; }
    QSpinBox *widthBox() const { return m_width; }
    QSpinBox *heightBox() const { return m_height; }
    QComboBox *sizeBox() const { return m_sizes; }
    QCheckBox *applyToAllBox() const { return m_applyToAll; }
    QPushButton *makeDefaultButton() const { return m_makeDefault; }
    QButtonGroup *modeGroup() const { return m_modes; }
    QLabel *originalSizeLabel() const { return m_originalSizeValue; }
    QLabel *newSizeLabel() const { return m_newSizeValue; }
    QLabel *defaultSizeLabel() const { return m_defaultSizeValue; }
    static QString sizeText(const QSize &size);

public slots:
    void sizeComboBoxValueChanged(int index);
    void spinboxWidthChanged(int width);
    void spinboxHeightChanged(int height);
    void spinboxPercentageChanged(int percent);
    void currentRadioButtonChanged(int id);
    void updateWidgetStates(int id);
    void setCurrentValuesAsDefault();
    void accept() override;
    void reject() override;

private:
    void buildForm();
    void sizeChanged(const QSize &size);
    void preview(const QSize &size);
    void setSize(const QSize &size);
    QSize enteredSize() const;

    GraphicsScene *m_slide;
    bool m_syncing = false;
    QSize m_openingSize;

    QRadioButton *m_byPercentage = nullptr;
    QRadioButton *m_fitToContents = nullptr;
    QRadioButton *m_bySize = nullptr;
    QSpinBox *m_percentage = nullptr;
    QComboBox *m_sizes = nullptr;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
    QCheckBox *m_applyToAll = nullptr;
    QPushButton *m_makeDefault = nullptr;
    QLabel *m_originalSizeValue = nullptr;
    QLabel *m_newSizeValue = nullptr;
    QLabel *m_defaultSizeValue = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QButtonGroup *m_modes = nullptr;
};

} // namespace KR
