import QtQuick 2.15

// The highlight of the scene's lists, in the configuration's highlight colours.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0.0; color: config.highlightColor1 }
        GradientStop { position: 1.0; color: config.highlightColor2 }
    }
}
