// Sound out of the system's audio output: the speech the program
// synthesizes itself, as 16-bit mono samples.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;

namespace flexin::platform {

struct Sound {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

class SoundOutput : public QObject {
public:
    explicit SoundOutput(QObject* parent = nullptr);
    ~SoundOutput() override;

    // Whether the system offers an audio output (none without a sound
    // server, as under the offscreen tests).
    bool available() const;
    // Plays `sound`, cutting off what still plays.
    void Play(const Sound& sound);

private:
    std::unique_ptr<QAudioSink> sink_;
    QByteArray bytes_;
    QBuffer buffer_;
};

}  // namespace flexin::platform
