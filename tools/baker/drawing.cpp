/*
 * Joins a sprite's SVG with its pieces into one document and renders that through librsvg. The
 * constructor parses the text, reads the size and border, copies the pieces into a new defs
 * element, checks the ids and references, and hands the serialized result to librsvg. The pieces
 * must be in place before the check, since the sprite refers to their ids. Render can then draw
 * the loaded handle at one density after another without parsing again.
 */
#include "tools/baker/drawing.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <libxml/parser.h>

#include "tools/baker/error.h"
#include "tools/baker/files.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using Document = Owned<xmlDoc, xmlFreeDoc>;

Document Parse(const std::string& text, const fs::path& file) {
    // The parser's own printing is switched off, and its last error goes into the exception
    // instead. No document and no error either is taken to mean that there was no text.
    Document document(xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (document) return document;
    const xmlError* error = xmlGetLastError();
    throw Error(file, error ? fmt::format("line {}: {}", error->line, error->message) : "is empty");
}

std::string Text(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string ValueOf(const xmlAttr* attribute) {
    return attribute && attribute->children ? Text(attribute->children->content) : "";
}

// A missing attribute and an empty one both give "", which the constructor uses to tell that a
// sprite has no border.
std::string Attribute(const xmlNode* element, const char* name) {
    return ValueOf(xmlHasProp(element, BAD_CAST name));
}

/// Copies the pieces that `user` names, and theirs in turn, into `defs`: each once, as a group "piece-<stem>".
void SplicePieces(const xmlNode* user, const fs::path& user_file, const fs::path& piece_folder, xmlNode* defs,
                  std::set<fs::path>& spliced) {
    std::istringstream names(Attribute(user, "data-pieces"));
    for (std::string name; names >> name;) {
        const fs::path file = (piece_folder / (name + ".svg")).lexically_normal();
        if (!fs::exists(file)) throw Error(user_file, fmt::format("there is no piece \"{}\"", name));
        // Inserting before the recursion ends cycles: if a names b and b names a, the second visit
        // to a stops here. The set is also the drawing's list of files, and begins with the
        // sprite's own.
        if (!spliced.insert(file).second) continue;

        const Document piece = Parse(ReadFile(file), file);
        const xmlNode* root = xmlDocGetRootElement(piece.get());
        SplicePieces(root, file, piece_folder, defs, spliced);

        // With no namespace given, xmlNewChild takes over the parent's, so the group counts as an
        // SVG element.
        xmlNode* group = xmlNewChild(defs, nullptr, BAD_CAST "g", nullptr);
        xmlSetProp(group, BAD_CAST "id", BAD_CAST("piece-" + file.stem().string()).c_str());
        // The nodes are copied because `piece` frees its document at the end of this round. Only
        // the root's children come along, so attributes on a piece's root element have no effect
        // in the sprite.
        xmlAddChildList(group, xmlDocCopyNodeList(defs->doc, root->children));
    }
}

struct Links {
    // A multiset keeps repeated ids, and keeps them adjacent, which is how CheckLinks finds them.
    std::multiset<std::string> ids;
    std::set<std::string> references;
};

void CollectLinks(xmlNode* element, Links& links) {
    constexpr std::string_view kUrl = "url(#";
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        const std::string name = Text(attribute->name);
        const std::string value = ValueOf(attribute);
        if (name == "id") links.ids.insert(value);
        // libxml2 stores the name without its prefix, so this covers xlink:href as well.
        if (name == "href" && value.starts_with('#')) links.references.insert(value.substr(1));
        // One value can hold several references: "fill:url(#a);stroke:url(#b)" yields a and b.
        for (size_t at = 0; (at = value.find(kUrl, at)) != std::string::npos;) {
            at += kUrl.size();
            links.references.insert(value.substr(at, value.find(')', at) - at));
        }
    }
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        CollectLinks(child, links);
    }
}

void CheckLinks(xmlNode* root, const fs::path& file) {
    Links links;
    CollectLinks(root, links);
    if (const auto twin = std::ranges::adjacent_find(links.ids); twin != links.ids.end()) {
        throw Error(file, fmt::format("the id \"{}\" is used twice here or in the pieces", *twin));
    }
    for (const std::string& id : links.references) {
        if (!links.ids.contains(id)) throw Error(file, fmt::format("nothing has the id \"{}\"", id));
    }
}

template <size_t Count>
std::array<double, Count> Numbers(const xmlNode* root, const char* name, const fs::path& file) {
    std::istringstream text(Attribute(root, name));
    std::array<double, Count> numbers{};
    for (double& number : numbers) text >> number;
    // Anything left after the last number is an error, so "100%" fails on its "%", as does a fifth
    // number in a border. A missing attribute fails too, because nothing can be read from "". Zero
    // is accepted.
    if (std::string rest; text.fail() || text >> rest || std::ranges::min(numbers) < 0) {
        throw Error(file, fmt::format("\"{}\" must be {} plain number(s), none negative", name, Count));
    }
    return numbers;
}

Owned<RsvgHandle, g_object_unref> LoadSvg(xmlDoc* document, const fs::path& file) {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(document, &text, &size);
    GError* failure = nullptr;
    Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(text, size, &failure));
    xmlFree(text);
    if (const Owned<GError, g_error_free> error{failure}) throw Error(file, error->message);
    return svg;
}

}  // namespace

Drawing::Drawing(const SpriteSource& source, const fs::path& piece_folder) : file_(source.file), files_{source.file} {
    const Document document = Parse(source.svg, file_);
    xmlNode* root = xmlDocGetRootElement(document.get());

    width_ = Numbers<1>(root, "width", file_)[0];
    height_ = Numbers<1>(root, "height", file_)[0];
    if (!Attribute(root, "data-border").empty()) border_ = Numbers<4>(root, "data-border", file_);
    // Left plus right must fit the width, and bottom plus top the height. With a width of 100, "60
    // 0 50 0" fails at 110, while a sum of exactly 100 passes.
    if (border_[0] + border_[2] > width_ || border_[1] + border_[3] > height_) {
        throw Error(file_, "the border is larger than the sprite");
    }

    SplicePieces(root, file_, piece_folder, xmlNewChild(root, nullptr, BAD_CAST "defs", nullptr), files_);
    CheckLinks(root, file_);
    svg_ = LoadSvg(document.get(), file_);
}

Size Drawing::PixelSize(double density) const {
    // A tiny sprite still gets one pixel, as 0.4 would round to none.
    const auto pixels = [density](double units) { return std::max(1, int(std::lround(units * density))); };
    return {pixels(width_), pixels(height_)};
}

Picture Drawing::Render(double density) const {
    const Size size = PixelSize(density);
    Picture picture(size.width, size.height);
    const Canvas canvas = picture.NewCanvas();
    // The scale comes from the rounded size, not from the density, so the drawing reaches the
    // picture's edges. 33 units at density 1.5 are 49.5, rounded to 50 pixels, and the scale is 50
    // / 33.
    cairo_scale(canvas.get(), picture.Width() / width_, picture.Height() / height_);

    // The viewport is in table units, as the canvas is already scaled to pixels.
    const RsvgRectangle viewport{0, 0, width_, height_};
    GError* failure = nullptr;
    rsvg_handle_render_document(svg_.get(), canvas.get(), &viewport, &failure);
    if (const Owned<GError, g_error_free> error{failure}) throw Error(file_, error->message);
    return picture;
}

}  // namespace baker
