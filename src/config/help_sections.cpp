/*
 * Cuts an HTML help file into sections at its h1 and h2 headings and searches them by words. The
 * headings are located first; the markup between one and the next is then reduced to plain UTF-8
 * text. A search folds the query and the sections in the same way, so case and accents do not
 * matter, and answers with indexes into the section list. The scanning is plain string search, not
 * HTML parsing: it relies on lower-case tags and double-quoted attributes.
 */
#include "config/help_sections.h"

#include <algorithm>
#include <cstdint>

#include "lexicon/collation.h"

namespace flexin::config {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+202F becomes E2 80 AF.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point at `i`, which moves past it; a stray byte stands for itself.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and fail
    // the comparisons below.
    const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    const int length = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // A continuation byte in lead position, or a sequence cut off by the end of the text, is taken
    // as one byte, so the index still advances and no read passes the end.
    if (length == 1 || i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return b;
    }
    // The mask strips the length marker from the lead byte: for C3 A9 it leaves 3, and 3 << 6
    // joined with 0x29 gives 0xE9, «é».
    char32_t c = b & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    i += static_cast<std::size_t>(length);
    return c;
}

// "&amp;" "&#8239;" "&#x202F;" and the few named ones the help files use.
std::size_t AppendEntity(std::string& out, std::string_view html, std::size_t at) {
    // Expects `at` on the ampersand and returns where reading goes on. The length limit keeps a
    // bare ampersand from pairing with a semicolon much further on.
    const std::size_t end = html.find(';', at);
    if (end == std::string_view::npos || end - at > 10) {
        out += '&';
        return at + 1;
    }
    const std::string_view name = html.substr(at + 1, end - at - 1);
    struct Named {
        std::string_view name;
        char32_t c;
    };
    static constexpr Named kNamed[] = {{"amp", U'&'},   {"lt", U'<'},      {"gt", U'>'},    {"quot", U'"'},
                                       {"apos", U'\''}, {"nbsp", U'\xA0'}, {"shy", U'\xAD'}};
    char32_t c = 0;
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        for (const char d : name.substr(hex ? 2 : 1)) {
            const int digit = d >= '0' && d <= '9'          ? d - '0'
                              : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                              : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                            : -1;
            if (digit < 0) {
                // Zero marks a failure, so digits read before the bad one must not survive; an
                // unknown name leaves zero as well.
                c = 0;
                break;
            }
            // Cannot overflow: the length limit above leaves room for at most 8 decimal or 7
            // hexadecimal digits.
            c = c * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        }
    } else {
        for (const Named& n : kNamed)
            if (n.name == name) c = n.c;
    }
    // Only the ampersand is written and the rest is read again as ordinary text, so "&foo;" comes
    // out unchanged.
    if (c == 0) {
        out += '&';
        return at + 1;
    }
    AppendUtf8(out, c);
    return end + 1;
}

// Markup within a line of text: «<b>Konjugations</b>arten» is one word.
bool Inline(std::string_view tag) {
    // Skips "<" or "</", so opening and closing tags give the same name. Names are compared whole:
    // "br" is not "b" and therefore separates words.
    std::size_t from = tag.find_first_not_of("</");
    if (from == std::string_view::npos) return false;
    const std::size_t to = tag.find_first_of(" >/", from);
    const std::string_view name = tag.substr(from, to == std::string_view::npos ? to : to - from);
    static constexpr std::string_view kInline[] = {"a",    "b",    "i",   "u",   "em",  "strong",
                                                   "span", "code", "kbd", "sub", "sup", "small"};
    return std::find(std::begin(kInline), std::end(kInline), name) != std::end(kInline);
}

// The text of an HTML piece: tags dropped, entities decoded, white space
// run together as a browser shows it.
std::string PlainText(std::string_view html) {
    std::string out;
    // A space is only remembered here and written before the next visible character. Runs thus
    // shrink to one, and none appears at the start or end: "<p>Ein  <b>Wort</b> </p>" gives "Ein
    // Wort".
    bool space = false;
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            if (!Inline(html.substr(i, end == std::string_view::npos ? end : end - i))) space = true;
            // A tag that is never closed swallows the rest of the piece.
            i = end == std::string_view::npos ? html.size() : end + 1;
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            space = true;
            ++i;
            continue;
        }
        if (space && !out.empty()) out += ' ';
        space = false;
        // Decoded entities go straight to the output, so a no-break space is not run together with
        // its neighbours.
        if (c == '&')
            i = AppendEntity(out, html, i);
        else
            out += html[i++];
    }
    return out;
}

// The value of `attribute="…"` inside `tag`, empty when it has none.
std::string_view AttributeValue(std::string_view tag, std::string_view attribute) {
    // Goes on after a false hit: looking for "id" in `data-id="x" id="y"`, the first match follows
    // a hyphen and is passed over, and "y" is returned.
    for (std::size_t at = tag.find(attribute); at != std::string_view::npos; at = tag.find(attribute, at + 1)) {
        const std::size_t quote = at + attribute.size();
        const bool wordStart = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n';
        // The length test comes first, so the two characters after the name are read only when
        // they exist.
        if (!wordStart || quote + 1 >= tag.size() || tag[quote] != '=' || tag[quote + 1] != '"') continue;
        const std::size_t end = tag.find('"', quote + 2);
        if (end != std::string_view::npos) return tag.substr(quote + 2, end - quote - 2);
    }
    return {};
}

// The first anchor named inside a heading's content.
std::string_view HeadingAnchor(std::string_view content) {
    for (std::size_t tag = content.find('<'); tag != std::string_view::npos; tag = content.find('<', tag + 1)) {
        const std::size_t end = content.find('>', tag);
        if (end == std::string_view::npos) break;
        const std::string_view inside = content.substr(tag + 1, end - tag - 1);
        // Within one tag id wins over name; a later tag is tried only when this one has neither.
        if (const std::string_view id = AttributeValue(inside, "id"); !id.empty()) return id;
        if (const std::string_view name = AttributeValue(inside, "name"); !name.empty()) return name;
    }
    return {};
}

struct Heading {
    std::size_t start;  // of "<hN"
    std::size_t end;    // after "</hN>"
    int level;
    // A view into the html given to Headings, which must outlive it.
    std::string_view content;
};

std::vector<Heading> Headings(std::string_view html) {
    std::vector<Heading> headings;
    for (std::size_t at = html.find("<h"); at != std::string_view::npos; at = html.find("<h", at + 1)) {
        // "<h" also begins tags such as <html> and <head>, hence the digit and the character after
        // it. The length test keeps both reads in range.
        if (at + 3 >= html.size() || (html[at + 2] != '1' && html[at + 2] != '2')) continue;
        if (html[at + 3] != '>' && html[at + 3] != ' ') continue;
        const std::size_t open = html.find('>', at);
        // The end tag must carry the same digit, so an h1 is not ended by "</h2>".
        const std::string close = std::string("</h") + html[at + 2] + '>';
        const std::size_t closed = html.find(close, open);
        // A heading left open ends the scan; those found before it are kept.
        if (open == std::string_view::npos || closed == std::string_view::npos) break;
        headings.push_back({at, closed + close.size(), html[at + 2] - '0', html.substr(open + 1, closed - open - 1)});
        at = closed;
    }
    return headings;
}

// For the search: lower case, accents dropped, «œ» as "oe", the no-break
// spaces as spaces.
std::string Folded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // Remembers where the character began, so that one without a folded form can be copied
        // with its original bytes.
        const std::size_t from = i;
        const char32_t c = NextCodePoint(text, i);
        if (c < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (c == 0xA0 || c == 0x202F || c == 0x2009) {
            out += ' ';
        } else if (c == 0x153 || c == 0x152) {
            out += "oe";
        } else if (c >= 0xC0 && c <= 0xFF && Fold(static_cast<std::uint8_t>(c)) != ' ') {
            out += static_cast<char>(Fold(static_cast<std::uint8_t>(c)));
        } else {
            // Reached also when Fold answers with a space, which here means it has no letter to
            // offer. Query and text both pass through here, so such characters still match each
            // other.
            out.append(text.substr(from, i - from));
        }
    }
    return out;
}

std::vector<std::string> Words(const std::string& folded) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < folded.size()) {
        // The min turns "not found" into the end of the string, so the last word needs no case of
        // its own.
        const std::size_t end = std::min(folded.find(' ', at), folded.size());
        // Two spaces in a row or a leading one would otherwise give empty words.
        if (end > at) words.emplace_back(folded.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace

std::vector<HelpSection> HelpSections(std::string_view html) {
    std::vector<HelpSection> sections;
    const std::vector<Heading> headings = Headings(html);
    for (std::size_t h = 0; h < headings.size(); ++h) {
        const std::string_view anchor = HeadingAnchor(headings[h].content);
        // The last section runs to "</body>", or to the end of the document when that is missing.
        // Anything before the first heading belongs to no section.
        const std::size_t next = h + 1 < headings.size() ? headings[h + 1].start : html.find("</body>");
        const std::string_view body =
            html.substr(headings[h].end, next == std::string_view::npos ? next : next - headings[h].end);
        // A heading without an anchor cannot be jumped to, so its title and text join the section
        // before it and stay searchable. With no section yet, both are dropped.
        if (anchor.empty()) {
            if (sections.empty()) continue;
            HelpSection& last = sections.back();
            last.text += ' ' + PlainText(headings[h].content) + ' ' + PlainText(body);
            continue;
        }
        sections.push_back({std::string(anchor), PlainText(headings[h].content), headings[h].level, PlainText(body)});
    }
    return sections;
}

// The first match counts when an anchor occurs twice.
std::optional<std::size_t> SectionIndex(const std::vector<HelpSection>& sections, std::string_view anchor) {
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (sections[i].anchor == anchor) return i;
    return std::nullopt;
}

std::vector<std::size_t> SearchSections(const std::vector<HelpSection>& sections, std::string_view query) {
    // A query without words gives an empty list, for which all_of is true, so every section is
    // returned.
    const std::vector<std::string> words = Words(Folded(query));
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // The space keeps a word from matching across the end of the title and the start of the
        // text.
        const std::string text = Folded(sections[i].title) + ' ' + Folded(sections[i].text);
        // Every word must occur, in any order, and parts of words count: "verb" also finds
        // "adverbe". The results keep the order of the sections.
        if (std::all_of(words.begin(), words.end(),
                        [&text](const std::string& w) { return text.find(w) != std::string::npos; }))
            found.push_back(i);
    }
    return found;
}

}  // namespace flexin::config
