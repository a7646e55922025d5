#include "platform/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace flexin::platform {

SoundOutput::SoundOutput(QObject* parent) : QObject(parent) {}

SoundOutput::~SoundOutput() {
    if (sink_) sink_->stop();
}

bool SoundOutput::available() const { return !QMediaDevices::audioOutputs().isEmpty(); }

void SoundOutput::Play(const Sound& sound) {
    if (sink_) sink_->stop();
    buffer_.close();
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // A sink is made for each format; espeak-ng's rate stays the same, so
    // in practice it is made once.
    if (!sink_ || sink_->format() != format)
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    bytes_ = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                        static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
    buffer_.setBuffer(&bytes_);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
}

}  // namespace flexin::platform
