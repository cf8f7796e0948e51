/*
 * Feeds the packer one faulty drawing after another and checks that the error names the file, the
 * line and the culprit. The shared files a.svg and b.svg stay in place throughout, while each case
 * builds a new package drawing beside them.
 */
#include "tests/pack/artwork.h"

namespace brellik::pack {
namespace {

using Mistakes = Artwork;

TEST_F(Mistakes, AreReportedWithFileLineAndName) {
  // Both oddities here lie dormant until something refers to them: the doubled id and the unknown
  // variable do not disturb the cases about other mistakes.
  write("shared/a.svg", R"(<g id="twin"/><g id="needy" fill="{cloth}"/>)");
  write("shared/b.svg", R"(<g id="twin"/>)");
  const std::vector<std::pair<std::string, std::string>> cases{
      {"<g>\n<use href='#nothing'/></g>", R"(package.svg:3: href "#nothing" finds nothing)"},
      {"<use href='#twin'/>", "package.svg:2: #twin is both at"},
      {"<mask id='m'/><rect fill='url(#m)'/>", "package.svg:2: url(#m) finds nothing"},
      {"<g id='a'>\n<use href='#a'/></g>", "package.svg:3: #a refers to itself"},
      {"<pattern id='p'><rect fill='url(#p)'/></pattern><rect fill='url(#p)'/>", ":2: #p refers to itself"},
      {"<use href='#needy'/>", R"(a.svg:2: unknown variable "cloth")"},
      {"<g data-nmae='a'/>", "package.svg:2: unknown attribute data-nmae"},
      {"<g data-frames='3'>\n<rect data-on='2-4'/></g>", "package.svg:3: frame 4 is outside"},
      {"<g data-frames='1' data-steps=''><g/>\n<g/></g>", "package.svg:3: frame 2 is outside"},
      {"<g data-on='open'/>", R"(package.svg:2: the clip has no label "open")"},
      {"<g data-name='a' data-labels='p:2'/>", "package.svg:2: frame 2 is outside"},
      {"<g data-name='a'/><g>\n<g data-name='a'/></g>", R"(package.svg:3: the name "a" is on frame 1)"},
      {"<g data-keys='1: z=3'/>", R"(package.svg:2: unknown key value "z")"},
      {"<g data-frames='3'><g data-keys='3; 2'/></g>", R"(package.svg:2: the key "2" is not after)"},
      {"<g data-rate='5'/>", "package.svg:2: data-rate needs"},
      {"<g data-frames='2'><g data-keys='1; 2: x=5'><g data-window='0 0 9 9'/></g></g>", ":2: data-window"},
      {"<text><tspan data-name='a'/></text>", "package.svg:2: what lies inside a <text>"},
      {"<g data-export='a'/>\n<g data-export='a'/>", R"(package.svg:3: "a" is exported already)"},
      {"<g transform='rotate(1 2)'/>", "package.svg:2: bad transform"},
      {"<text font-family='Arial'/>", R"(package.svg:2: the font "Arial")"},
      {"<filter id='f'>\n<feDropShadow/></filter><g filter='url(#f)'/>", "package.svg:3: feDropShadow"},
      {"<g>", "package.svg:3: bad XML"},
  };
  for (const auto& mistake : cases) {
    // The expected text need only occur in the message, which lets some cases leave out the file
    // name.
    EXPECT_THAT([&] { build(mistake.first); },
                testing::ThrowsMessage<ArtError>(testing::HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace brellik::pack
