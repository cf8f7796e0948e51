/*
 * Runs the packer from the command line. The words become one set of options, and those lead to a
 * single job: drawing one file, drawing a preview or baking a package. Failures arrive here as
 * exceptions, which are printed to the error stream and give a failing exit status.
 */
#include <malloc.h>

#include <cstdlib>
#include <iostream>

#include "platform/package/package_file.h"
#include "tools/pack/packer.h"
#include "tools/pack/preview.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

constexpr std::string_view kUsage =
    R"(usage: pack --art DIR [--shared DIR] [--borrow DIR]... [--cache DIR] JOB
  --name NAME --out FILE       bakes the package
      [--small]
  --preview PAGE,... OUT.png   draws pages, or '#id' for a definition
      [CLIP=FRAME]... [all=last] [--scale N] [--areas] [--hide CLIP,...]
  --picture FILE.svg OUT.png   draws one file at its own size
)";

Path defaultCache() {
  // An empty variable counts as unset. The fallback lies beside the program itself, wherever it is
  // started from.
  const char* folder = std::getenv("BRELLIK_ART_CACHE");
  if (folder != nullptr && *folder != '\0') return folder;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "art-cache";
}

/// The rasteriser takes and frees a whole canvas at every step of a filter. Handing each back to the system
/// costs more than the drawing does.
void keepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  // Smaller blocks now come from the heap, where freed memory can be used again, and not from
  // mappings of their own that go back to the system at once.
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
  // Freed memory at the top of the heap is kept until it exceeds 512 MB, a number of bytes that
  // still fits an int.
  mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte);
  mallopt(M_TOP_PAD, 64 * kMegabyte);
}

struct Options {
  std::string name;
  Path art;
  Path shared;
  Packing packing;
  Path cache;
  Path out;
  Path picture;
  // These clips are hidden in previews by default; `--hide` replaces the list and does not add to
  // it.
  Preview preview{.staging = {.hidden = {"pauseBg", "name_txt"}}};
  bool help = false;
};

Options parseOptions(const std::vector<std::string>& words) {
  Options options;
  for (auto next = words.begin(); next != words.end();) {
    // Steps past the word at once, so `next` already stands at its value, if it takes one. The
    // loop has no step of its own.
    const std::string& word = *next++;
    const auto value = [&] {
      if (next == words.end()) throw Mistake(word + " lacks a value");
      // Takes the next word whatever it looks like, even one that starts with a dash.
      return *next++;
    };
    if (word == "--name") {
      options.name = value();
    } else if (word == "--art") {
      options.art = value();
    } else if (word == "--shared") {
      options.shared = value();
    } else if (word == "--borrow") {
      options.packing.borrowed.emplace_back(value());
    } else if (word == "--small") {
      options.packing.compression = Compression::Small;
    } else if (word == "--cache") {
      options.cache = value();
    } else if (word == "--out") {
      options.out = value();
    } else if (word == "--picture") {
      // Two values in a row, the source and then the output, which shares its field with `--out`;
      // the later of them wins.
      options.picture = value();
      options.out = value();
    } else if (word == "--preview") {
      options.preview.subjects = split(value(), ",");
      options.out = value();
    } else if (word == "--scale") {
      options.preview.scale = number(value());
    } else if (word == "--hide") {
      options.preview.staging.hidden = split(value(), ",");
    } else if (word == "--areas") {
      options.preview.areas = true;
    } else if (word == "--help") {
      options.help = true;
    } else if (const auto [clip, frame] = cut(word, '='); !word.starts_with('-') && !frame.empty()) {
      // `door=3` puts the clip `door` at frame 3. With nothing after the sign, as in `door=`, the
      // word counts as unknown.
      options.preview.staging.frames[clip] = frame;
    } else {
      throw Mistake("unknown argument " + inQuotes(word) + "; see --help");
    }
  }
  return options;
}

void run(const Options& options) {
  // The previews and pictures set `out` as well, so this test serves all three jobs.
  if (options.art.empty() || options.out.empty()) throw Mistake("it takes --art and a job; see --help");
  if (options.preview.scale <= 0 || options.preview.scale > 8)
    throw Mistake("--scale is above 0 and at most 8");
  // Comes before any drawing, so that the settings hold for all the canvases.
  keepFreedMemory();
  // The art folder comes first, then the shared one. For a picture or preview the borrowed folders
  // are joined on below, while a package gets them within its packing.
  Folders folders{options.art};
  if (!options.shared.empty()) folders.push_back(options.shared);
  Cache cache(options.cache.empty() ? defaultCache() : options.cache);

  // If several jobs are given, a picture goes before a preview, and a preview before a package.
  if (!options.picture.empty()) {
    writePicture(options.picture, options.out, options.packing.withBorrowed(folders));
  } else if (!options.preview.subjects.empty()) {
    drawPreview(options.preview, options.packing.withBorrowed(folders), cache, std::cerr)
        .writePng(options.out);
  } else if (!options.name.empty()) {
    // The package is built and encoded in full before the file is touched, so a mistake in the art
    // leaves the old package in place.
    writeFile(options.out, encodePackage(buildPackage(options.name, folders, cache, options.packing)));
  } else {
    throw Mistake("a package needs --name");
  }
}

}  // namespace
}  // namespace brellik::pack

int main(int argc, char** argv) {
  using namespace brellik::pack;
  try {
    const Options options = parseOptions({argv + 1, argv + argc});
    // Asked before anything is checked, so `--help` needs no art folder. An unknown word beside it
    // still fails, as parsing comes first.
    if (options.help) {
      std::cout << kUsage;
    } else {
      run(options);
    }
    return EXIT_SUCCESS;
  } catch (const ArtError& error) {
    // This text is printed as it is, while other errors get the program's name in front.
    std::cerr << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "pack: " << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
