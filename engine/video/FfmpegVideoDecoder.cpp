/*
 * Reads a video file with FFmpeg and writes its frames as RGBA pixels into a render target. Open
 * builds the chain of container, codec, frame and packet; NextFrame pulls packets through the
 * codec until a picture comes out, and Convert scales it to the target's size. Seek moves the
 * container and empties the codec, so decoding resumes from the new place. Open must succeed
 * before NextFrame or Seek, which otherwise report an error. Close returns the object to its
 * initial state.
 */
#include "engine/video/FfmpegVideoDecoder.h"

#include "engine/video/VideoRenderTarget.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>

namespace engine::video {
namespace {

std::string ErrorText(int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof(buffer));
    return buffer;
}

}  // namespace

std::unique_ptr<IVideoDecoder> IVideoDecoder::Create() { return std::make_unique<FfmpegVideoDecoder>(); }

FfmpegVideoDecoder::~FfmpegVideoDecoder() { Close(); }

bool FfmpegVideoDecoder::Open(const std::string& path, std::string& error) {
    Close();
    // On failure FFmpeg frees the context itself, so there is nothing to close here. The later
    // failures go through Close, which releases whatever was built so far.
    if (int rc = avformat_open_input(&format_, path.c_str(), nullptr, nullptr); rc < 0) {
        error = "cannot open " + path + ": " + ErrorText(rc);
        format_ = nullptr;
        return false;
    }
    if (int rc = avformat_find_stream_info(format_, nullptr); rc < 0) {
        error = "cannot read the streams of " + path + ": " + ErrorText(rc);
        Close();
        return false;
    }
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) {
        error = path + " has no video stream that can be decoded";
        Close();
        return false;
    }
    // Audio is counted from the stream headers alone; no audio codec is opened.
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        if (format_->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) ++audioTracks_;
    }
    AVStream* stream = format_->streams[stream_];
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, stream->codecpar) < 0) {
        error = "cannot set up the decoder for " + path;
        Close();
        return false;
    }
    if (int rc = avcodec_open2(codec_, decoder, nullptr); rc < 0) {
        error = "cannot open the decoder for " + path + ": " + ErrorText(rc);
        Close();
        return false;
    }
    width_ = codec_->width;
    height_ = codec_->height;
    // VideoPlayer sizes a new render target from these numbers, so a picture outside the limits is
    // turned down before any target is made for it.
    if (width_ <= 0 || height_ <= 0 || width_ > VideoRenderTarget::kMaxSide || height_ > VideoRenderTarget::kMaxSide) {
        error = path + " has a picture size of " + std::to_string(width_) + "x" + std::to_string(height_) +
                ", outside 1.." + std::to_string(VideoRenderTarget::kMaxSide);
        Close();
        return false;
    }
    timeBase_ = av_q2d(stream->time_base);
    // The container's duration is in units of 1/AV_TIME_BASE second, so 2500000 means 2.5 s. When
    // it is unknown, duration_ keeps the 0 that Close set.
    if (format_->duration > 0) duration_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !packet_) {
        error = "out of memory opening " + path;
        Close();
        return false;
    }
    return true;
}

// Copes with a half-opened decoder and with repeated calls, since each pointer is tested before it
// is freed and is null afterwards.
void FfmpegVideoDecoder::Close() {
    if (scaler_) sws_freeContext(scaler_);
    // Unlike the FFmpeg calls below, which take the pointer's address and null it, sws_freeContext
    // leaves the pointer as it was.
    scaler_ = nullptr;
    if (packet_) av_packet_free(&packet_);
    if (frame_) av_frame_free(&frame_);
    if (codec_) avcodec_free_context(&codec_);
    if (format_) avformat_close_input(&format_);
    stream_ = -1;
    width_ = height_ = audioTracks_ = 0;
    duration_ = timeBase_ = 0.0;
    draining_ = false;
}

IVideoDecoder::Step FfmpegVideoDecoder::NextFrame(VideoRenderTarget& target, double& frameTime, std::string& error) {
    if (!codec_) {
        error = "no video is open";
        return Step::Error;
    }
    // Frames are asked for before packets are fed, because one packet may yield no frame or
    // several. Only when the codec answers EAGAIN is another packet read.
    for (;;) {
        const int received = avcodec_receive_frame(codec_, frame_);
        if (received == 0) {
            const int64_t pts = frame_->best_effort_timestamp;
            frameTime = pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts) * timeBase_;
            // Times are counted from the stream's own start: with a time base of 1/1000, a start
            // of 500 and a timestamp of 1500, the frame lies at 1.0 s.
            if (format_->streams[stream_]->start_time != AV_NOPTS_VALUE) {
                frameTime -= static_cast<double>(format_->streams[stream_]->start_time) * timeBase_;
            }
            // The result is kept so that the frame's buffers are released whether or not the
            // conversion worked; Convert still reads from frame_.
            const bool converted = Convert(target, error);
            av_frame_unref(frame_);
            return converted ? Step::Frame : Step::Error;
        }
        if (received == AVERROR_EOF) return Step::End;
        if (received != AVERROR(EAGAIN)) {
            error = "decoding failed: " + ErrorText(received);
            return Step::Error;
        }
        // Once draining, no packets are left to feed, so a codec asking for more input means the
        // end rather than another read.
        if (draining_) return Step::End;
        const int read = av_read_frame(format_, packet_);
        if (read < 0) {
            // End of the file: let the decoder give out what it still holds.
            draining_ = true;
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (packet_->stream_index == stream_) {
            const int sent = avcodec_send_packet(codec_, packet_);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                av_packet_unref(packet_);
                error = "decoding failed: " + ErrorText(sent);
                return Step::Error;
            }
        }
        // av_read_frame hands over a reference each time, including for packets of other streams,
        // which are dropped here undecoded.
        av_packet_unref(packet_);
    }
}

bool FfmpegVideoDecoder::Convert(VideoRenderTarget& target, std::string& error) {
    // The context is reused while sizes and pixel format stay the same and rebuilt when they
    // change. The source size comes from the frame itself, so a change in mid-stream is followed.
    // The picture is stretched to the target without keeping its proportions.
    scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                   target.Width(), target.Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                   nullptr);
    if (!scaler_) {
        error = "cannot convert frames of this pixel format";
        return false;
    }
    uint8_t* planes[4] = {target.MutablePixels().data(), nullptr, nullptr, nullptr};
    // RGBA is a single plane of 4 bytes per pixel, so a target 640 wide has rows of 2560 bytes.
    int strides[4] = {target.Width() * 4, 0, 0, 0};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
    target.MarkWritten();
    return true;
}

bool FfmpegVideoDecoder::Seek(double seconds, std::string& error) {
    if (!codec_) {
        error = "no video is open";
        return false;
    }
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    // Seconds become stream ticks, the reverse of the sum in NextFrame: 2 s at 1/1000 with a start
    // of 500 gives 2500.
    int64_t ts = timeBase_ > 0.0 ? static_cast<int64_t>(seconds / timeBase_) : 0;
    if (format_->streams[stream_]->start_time != AV_NOPTS_VALUE) ts += format_->streams[stream_]->start_time;
    // The backward flag lands on a key frame at or before the wanted time, so the next frame can
    // be earlier than asked; VideoPlayer::ShowFrameAt decodes onwards from there.
    if (int rc = av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD); rc < 0) {
        error = "seeking failed: " + ErrorText(rc);
        return false;
    }
    // Without the flush, frames from the old position could still come out, and a codec that was
    // already draining would take no new packets.
    avcodec_flush_buffers(codec_);
    draining_ = false;
    return true;
}

}  // namespace engine::video
