// Bakes a folder of SVG sprites into atlas pages, or draws its contact sheet. See docs/art.md.

#include <algorithm>
#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/baker/bake.h"
#include "tools/baker/contact_sheet.h"
#include "tools/baker/drawing.h"
#include "tools/baker/files.h"

namespace {

namespace fs = std::filesystem;

/// A rule in the syntax of Make, which tells the build when to bake again.
std::string DependencyRule(const fs::path& target, const std::set<fs::path>& inputs) {
    const auto escaped = [](const fs::path& file) { return std::regex_replace(file.string(), std::regex(" "), "\\ "); };
    // The index stands for the whole bake as the rule's target, since Bake writes it after all the
    // pages.
    std::string rule = escaped(target) + ':';
    for (const fs::path& input : inputs) rule += ' ' + escaped(input);
    return rule + '\n';
}

void SaveSprite(const baker::AtlasSource& atlas, const fs::path& file) {
    // The output's file name selects the sprite: "out/ace.png" draws the sprite "ace", at one
    // pixel per table unit.
    const std::string name = file.stem();
    const auto sprite = std::ranges::find(atlas.sprites, name, &baker::SpriteSource::name);
    if (sprite == atlas.sprites.end()) throw std::runtime_error(fmt::format("{} has no sprite {}", atlas.name, name));
    baker::Drawing(*sprite, atlas.piece_folder).Render(1).Save(file);
}

}  // namespace

// The try block spans the whole function, so whatever is thrown as a std::exception below,
// including a malformed --only expression, ends as one line on stderr and exit code 1.
int main(int argc, char** argv) try {
    fs::path folder, output_folder, depfile, sheet_file, sprite_file;
    baker::SheetOptions sheet_options;

    CLI::App app("Bakes a folder of SVG sprites into atlas pages.");
    app.add_option("folder", folder, "A folder with an atlas.json")->required();
    // Without arguments, require_option asks for at least one option of the group, so one run may
    // produce several outputs.
    CLI::App* outputs = app.add_option_group("Outputs")->require_option();
    CLI::Option* bake = outputs->add_option("--out", output_folder, "Write the pages and the index to this folder");
    CLI::Option* sheet = outputs->add_option("--sheet", sheet_file, "Write a contact sheet to this PNG file");
    CLI::Option* sprite = outputs->add_option("--sprite", sprite_file, "Write the sprite that this PNG is named after");
    // With needs, an option that would have no effect without its output is refused instead of
    // ignored.
    app.add_option("--depfile", depfile, "List the files that were read, for the build")->needs(bake);
    app.add_option("--density", sheet_options.density, "The sheet's pixels per table unit")->needs(sheet);
    app.add_option("--width", sheet_options.width, "The sheet's width in pixels")->needs(sheet);
    app.add_option("--only", sheet_options.only, "Show the sprites whose names match this expression")->needs(sheet);
    // The macro returns from main by itself, both for bad arguments and after printing the help.
    CLI11_PARSE(app, argc, argv);

    const auto atlas = baker::AtlasSource::Load(folder);
    // An option converts to true when it was given on the command line.
    if (*sheet) baker::DrawContactSheet(atlas, sheet_options).Save(sheet_file);
    if (*sprite) SaveSprite(atlas, sprite_file);
    if (*bake) {
        const std::set<fs::path> inputs = baker::Bake(atlas, output_folder);
        // The rule is written after Bake has returned, because only then is the full list of
        // inputs known, pieces included. A bake that throws writes no new rule.
        if (!depfile.empty()) baker::WriteFile(depfile, DependencyRule(baker::IndexFile(atlas, output_folder), inputs));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
