/*
 * Supplies a movie player without sound or picture: commands are ignored, and queries report a
 * stopped player at time 0 with no source and no error. Only the widget calls return real objects.
 */
#pragma once
// Movies in the whiteboard fuzz targets play nothing.

#include "whiteboard/media/moviemedia.h"

#include <QtWidgets/QWidget>

class NoMedia : public KR::MovieMedia
{
public:
    void play() override {}
    void pause() override {}
    void stop() override {}
    void seek(qint64) override {}
    qint64 currentTime() const override { return 0; }
    Phonon::State state() const override { return Phonon::StoppedState; }
    QString errorString() const override { return QString(); }
    void setSource(const QString &) override {}
    void clearSource() override {}
    QString sourceFileName() const override { return QString(); }
    // Has no parent, so whoever takes it must own it.
    QWidget *takeVideoWidget() override { return new QWidget; }
    QWidget *createSeekSlider(QWidget *parent) override { return new QWidget(parent); }
};
