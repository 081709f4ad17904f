/*
 * Checks how a page's HTML is cut to its body and then split into headings, items and plain
 * paragraphs with well-formed markup.
 */
#include "privacy/page_html.h"

#include <gtest/gtest.h>

namespace saporia {
namespace {

TEST(PageHtml, IsCleanedAndCutToItsBody) {
  EXPECT_EQ(cleanedPage("<head>x</head><body>a   b\tc<br /><br />d<br>e</body>f"), "<body>a bcd<br>e</body>");
  // Of 502 tabs 2 are left, so one pass drops no more than 500. Without a closing body tag nothing
  // is cut off.
  EXPECT_EQ(cleanedPage("x<body id=a>" + std::string(502, '\t')), "x<body id=a>\t\t");
}

TEST(PageHtml, BecomesWellFormedParagraphsWhateverItsTags) {
  using Kind = Paragraph::Kind;
  const std::vector<Paragraph> expected{{Kind::Heading, "Top"},
                                        {Kind::Plain, "<b>a</b><i><b>b</b></i><i>c</i>\n1 &lt; 2 &amp; é’ &amp;odd;"},
                                        {Kind::Item, "x<span weight=\"bold\" foreground=\"#FF9715\"> y</span>"}};
  // Tags that cross are closed and opened again in order, and an unknown entity is kept as text.
  EXPECT_EQ(paragraphsOf("<style>p{}</style><H2 id=a> Top </H2><!-- <p>no --><p><b>a<i>b</b>c</i><br/>\n1 < 2 &amp; "
                         "&#xE9;&rsquo; &odd;</p><li><span size=9>x</span>\n <a href=z>y</a><img"),
            expected);
}

}  // namespace
}  // namespace saporia
