#pragma once

#include <QByteArray>
#include <QSize>

// libjpeg's header needs FILE.
#include <jpeglib.h>

#include <cstdio>
#include <vector>

/// Small pictures that cost a careless reader much more than their size.
namespace lumetra::test::HostilePictures {

/// What libjpeg writes of a picture of one colour, of three components (red, green, blue) or four (inks), stored as
/// `stored`: in the scans of `scans`, or else in those that libjpeg chooses.
QByteArray jpegOf(QSize size, const std::vector<JSAMPLE>& colour, J_COLOR_SPACE stored,
                  const std::vector<jpeg_scan_info>& scans = {});

/// A progressive JPEG of one colour, without its end, and its last scan, which sets the details of one colour over the
/// whole picture. That scan may come any number of times more: each time is as valid as the first.
std::pair<QByteArray, QByteArray> progressiveJpegAndScan(QSize size);

/// Such a JPEG whose last scan comes `repeats` times more: decoders take each in turn. Each 64 kB of the repeats
/// follows a marker that a decoder reads as one without a length, and a walker of markers as the length of what it
/// skips, so that such a walker sees none of them.
QByteArray hiddenScansJpeg(QSize size, int repeats);

/// A PNG of black pixels with `chunks` text chunks after its header, each `text` packed. A reader that keeps texts
/// unpacks them all.
QByteArray pngWithTexts(QSize size, int chunks, const QByteArray& text);

/// An honest PNG of black pixels that takes long to read: 16 bits for each of four colours, interlaced. Of 30
/// megapixels it has 233 kB, and a reader takes more than a second for it.
QByteArray slowPng(QSize size);

} // namespace lumetra::test::HostilePictures
