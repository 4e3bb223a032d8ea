#include "voices/audio_voice_player.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <cmath>
#include <span>

#include "voices/wave_clip.h"

namespace velmora::voices {

namespace {

QAudioFormat::SampleFormat SampleFormatOf(const WaveClip& clip) {
  switch (clip.bitsPerSample) {
    case 8: return QAudioFormat::UInt8;  // 8-bit WAVE samples are unsigned
    case 16: return QAudioFormat::Int16;
    case 32: return QAudioFormat::Int32;
    default: return QAudioFormat::Unknown;
  }
}

}  // namespace

AudioVoicePlayer::AudioVoicePlayer(QString clipFolder, OutputLookup findOutput)
    : clipFolder_(std::move(clipFolder)), findOutput_(std::move(findOutput)) {}

QString AudioVoicePlayer::ClipFolderBesideProgram() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("voices"));
}

QAudioDevice AudioVoicePlayer::DefaultAudioOutput() {
  const QAudioDevice preferred = QMediaDevices::defaultAudioOutput();
  if (!preferred.isNull()) return preferred;
  const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
  return outputs.isEmpty() ? QAudioDevice() : outputs.first();
}

VoiceOutcome AudioVoicePlayer::PlayVoice(int id) {
  QFile file(QDir(clipFolder_).filePath(QString::number(id) + QStringLiteral(".wav")));
  if (!file.open(QIODevice::ReadOnly)) return VoiceOutcome::MissingClip;
  const QByteArray bytes = file.readAll();
  const auto clip =
      ParseWave(std::as_bytes(std::span(bytes.constData(), std::size_t(bytes.size()))));
  if (!clip || !IsPlayablePcm(*clip)) return VoiceOutcome::Unplayable;

  // Asked before anything waits: an audio sink opened without a device would
  // never report the end of the clip.
  const QAudioDevice output = findOutput_ ? findOutput_() : QAudioDevice();
  if (output.isNull()) return VoiceOutcome::NoAudioOutput;

  QAudioFormat format;
  format.setSampleRate(clip->sampleRate);
  format.setChannelCount(clip->channels);
  format.setSampleFormat(SampleFormatOf(*clip));

  QBuffer samples;
  samples.setData(bytes.mid(qsizetype(clip->dataOffset), qsizetype(clip->dataBytes)));
  samples.open(QIODevice::ReadOnly);

  QAudioSink sink(output, format);
  sink.start(&samples);
  if (sink.error() != QAudio::NoError && sink.state() == QAudio::StoppedState) {
    return VoiceOutcome::Unplayable;
  }

  // Idle only says the sink has taken the last samples from the buffer; its
  // own buffer still holds the end of the word. The clip is over when the
  // device reports having played all of it, or has stopped on an error.
  const qint64 clipUs = qint64(std::ceil(clip->Seconds() * 1e6));
  const qint64 playedUs = clipUs - 1000;  // the device's count may round down
  const auto finished = [&] {
    return sink.state() == QAudio::StoppedState ||
           (sink.state() == QAudio::IdleState && sink.processedUSecs() >= playedUs);
  };
  QEventLoop wait;
  QTimer watch;
  watch.setInterval(kWatchIntervalMs);
  QObject::connect(&watch, &QTimer::timeout, &wait, [&] {
    if (finished()) wait.quit();
  });
  QObject::connect(&sink, &QAudioSink::stateChanged, &wait, [&] {
    if (finished()) wait.quit();
  });
  // The bound: a device that stalls or never reports costs the clip's length
  // and a margin, never more.
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, &wait, &QEventLoop::quit);
  if (!finished()) {
    watch.start();
    bound.start(int(clipUs / 1000) + kWaitMarginMs);
    // Repaints go on, clicks wait: a click now could start a second action
    // while this voice still belongs to the last one.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  // Running out of samples shows as an underrun; anything else means the
  // device refused the clip part of the way.
  const QAudio::Error error = sink.error();
  sink.stop();
  return error == QAudio::NoError || error == QAudio::UnderrunError ? VoiceOutcome::Played
                                                                    : VoiceOutcome::Unplayable;
}

}  // namespace velmora::voices
