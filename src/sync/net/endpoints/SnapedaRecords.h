#pragma once

#include <QString>

#include <boost/describe.hpp>

#include <vector>

// The replies of the parts-search service; the field names are its JSON keys.
namespace lumetra {

struct SpdPackage {
    QString name;
};
BOOST_DESCRIBE_STRUCT(SpdPackage, (), (name))

/// A cover, a symbol or a footprint picture.
struct SpdPicture {
    QString url;
};
BOOST_DESCRIBE_STRUCT(SpdPicture, (), (url))

struct SpdSelfLink {
    QString href;
};
BOOST_DESCRIBE_STRUCT(SpdSelfLink, (), (href))

struct SpdLinks {
    SpdSelfLink self;
};
BOOST_DESCRIBE_STRUCT(SpdLinks, (), (self))

struct SpdModel {
    SpdPicture symbol_medium;
    SpdPicture package_medium;
    QString model_type;
};
BOOST_DESCRIBE_STRUCT(SpdModel, (), (symbol_medium, package_medium, model_type))

/// One part of a search result.
struct SpdObject {
    QString name;
    QString short_description;
    SpdPackage package;
    QString average_price;
    std::vector<SpdPicture> coverart;
    QString organization_image_100_20;
    SpdLinks _links;
    QString urlmanufacturer;
    bool has_symbol = false;
    bool has_datasheet = false;
    QString availability_count;
    QString part_number;
    QString availability_description;
    SpdModel models;
    QString manufacturer;
    bool has_footprint = false;
    QString urlname;
    QString availability;
    QString uniqueid;
};
BOOST_DESCRIBE_STRUCT(SpdObject, (),
                      (name, short_description, package, average_price, coverart, organization_image_100_20, _links,
                       urlmanufacturer, has_symbol, has_datasheet, availability_count, part_number,
                       availability_description, models, manufacturer, has_footprint, urlname, availability, uniqueid))

struct SnapedaSearchResponsePage {
    QString name;
    bool is_current = false;
    QString link;
};
BOOST_DESCRIBE_STRUCT(SnapedaSearchResponsePage, (), (name, is_current, link))

struct SnapedaSearchResponse {
    QString type;
    QString message;
    std::vector<SpdObject> results;
    std::vector<SnapedaSearchResponsePage> pages;
    QString error;
    int hits = 0;
};
BOOST_DESCRIBE_STRUCT(SnapedaSearchResponse, (), (type, message, results, pages, error, hits))

struct SnapedaDownloadPartResponse {
    bool cutout_regions = false;
    QString status;
    QString error;
    /// A ZIP archive whose first entry is the part's library file.
    QString url;
};
BOOST_DESCRIBE_STRUCT(SnapedaDownloadPartResponse, (), (cutout_regions, status, error, url))

} // namespace lumetra
