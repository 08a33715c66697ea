// The look-up of network codes: the installed databases' names and countries
// for codes of the real file, the file's rules on a small one, and every
// file that must give the code alone.

#include "NetworkLookup.h"

#include "ItalianMessages.h"
#include "TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using lumetta::NetworkFacts;
using lumetta::NetworkFiles;
using lumetta::NetworkLookup;

namespace {

// Registered while the program's statics are initialised, so its SetUp runs before the first test.
// The Italian country names expected below depend on it. GoogleTest takes ownership of the object.
const auto *const kItalian = ::testing::AddGlobalTestEnvironment(new ItalianMessages);

const std::string kData = LUMETTA_NETWORK_DATA_DIR;
// The system's own databases, at paths fixed when the test is built. Only the first test reads
// them; the others use the small files in kData.
const NetworkFiles kInstalled{LUMETTA_SERVICE_PROVIDERS_FILE, LUMETTA_COUNTRIES_FILE};

using Countries = std::vector<std::pair<std::string, std::optional<std::string>>>;

// What a code should give besides its two numbers. Left empty, it stands for the code alone, with
// neither names nor countries.
struct Expected
{
    std::vector<std::string> names;
    Countries countries;
};

// Turns the countries into pairs, which compare and print without further help. A country without
// a name keeps nullopt, distinct from an empty name.
Countries countriesOf(const NetworkFacts &facts)
{
    Countries countries;
    for (const auto &country : facts.countries)
        countries.emplace_back(country.code, country.name);
    return countries;
}

// Checks one code completely: its numbers, then names and countries in their order. The fatal
// check leaves only this helper, so the caller goes on to its next code.
void expectFacts(const NetworkLookup &lookup, const std::string &code, unsigned country,
                 unsigned network, const Expected &expected)
{
    SCOPED_TRACE(code);
    const std::optional<NetworkFacts> facts = lookup.facts(code);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->code.country, country);
    EXPECT_EQ(facts->code.network, network);
    EXPECT_EQ(facts->names, expected.names);
    EXPECT_EQ(countriesOf(*facts), expected.countries);
}

} // namespace

TEST(NetworkLookup, TheInstalledDatabasesNameTheCodesOfTheRealFile)
{
    // The databases are separate packages, so their absence skips the test rather than failing it.
    if (!fs::exists(kInstalled.serviceProviders) || !fs::exists(kInstalled.countries))
        GTEST_SKIP() << "mobile-broadband-provider-info or iso-codes is not installed";
    const NetworkLookup lookup(kInstalled);
    const struct
    {
        std::string code;
        unsigned country;
        unsigned network;
        Expected expected;
    } cases[] = {
        {"222 01", 222, 1, {{"TIM", "CoopVoce", "Tiscali"}, {{"it", "Italia"}}}},
        // E-Plus is marked primary and listed third.
        {"262 03",
         262,
         3,
         {{"E-Plus", "AldiTalk/MedionMobile", "blau.de", "simyo Internet"}, {{"de", "Germania"}}}},
        {"234 03", 234, 3, {{"Airtel-Vodaphone"}, {{"gg", "Guernsey"}, {"je", "Jersey"}}}},
        {"234 50",
         234,
         50,
         {{"Wave Telecom", "Jersey Telecom"}, {{"gg", "Guernsey"}, {"je", "Jersey"}}}},
        {"234 55",
         234,
         55,
         {{"Sure (Cable & Wireless)"},
          {{"gg", "Guernsey"}, {"im", "Isola di Man"}, {"je", "Jersey"}}}},
        // The file writes 722 010; a logo's header says 722 10.
        {"722 10", 722, 10, {{"Movistar"}, {{"ar", "Argentina"}}}},
        {"722 010", 722, 10, {{"Movistar"}, {{"ar", "Argentina"}}}},
        {"310 410", 310, 410, {{"AT&T", "AweSIM", "Straight Talk"}, {{"us", "Stati Uniti"}}}},
        {"260 01", 260, 1, {{"Plus"}, {{"pl", "Polonia"}}}},
        // Kosovo has no ISO 3166-1 code of its own.
        {"221 02", 221, 2, {{"IPKO"}, {{"xk", std::nullopt}}}},
        {"999 99", 999, 99, {}},
        {"0 00", 0, 0, {}},
    };
    for (const auto &c : cases)
        expectFacts(lookup, c.code, c.country, c.network, c.expected);
    // Codes that no provider lists, such as 999 99, gave empty lists above, yet the names still
    // count as available.
    EXPECT_TRUE(lookup.namesAvailable());
}

TEST(NetworkLookup, ATextThatIsNoCodeGivesNothing)
{
    const NetworkLookup lookup({kData + "/providers.xml", kData + "/countries.json"});
    // A code is two runs of digits with one space between them and nothing around them, and each
    // number must fit in 16 bits. 65536 must be refused and not wrap to 0, and the last text is
    // too large even for 32 bits.
    for (const char *text : {"", "222", "222 ", " 222 01", "22a 01", "222 01 5", "222-01", "-1 01",
                             "+222 01", "65536 1", "222 99999999999"})
        EXPECT_FALSE(lookup.facts(text).has_value()) << '"' << text << '"';
    // The most the header's two bytes hold is still a code.
    expectFacts(lookup, "65535 65535", 65535, 65535, {});
}

TEST(NetworkLookup, TheDatabasesRulesOnASmallFile)
{
    const NetworkLookup lookup({kData + "/providers.xml", kData + "/countries.json"});
    // The primary provider first, then the file's order, the untagged name
    // and never an access point's; "262 3" is "262 03".
    expectFacts(lookup, "262 03", 262, 3, {{"Erster", "Zweiter", "Dritter"}, {{"de", "Germania"}}});
    // Another network of the same country, listed for one provider only, so the names of 262 03
    // must not leak into it.
    expectFacts(lookup, "262 77", 262, 77, {{"Erster"}, {{"de", "Germania"}}});
    // One name under two countries is named once.
    expectFacts(lookup, "234 55", 234, 55,
                {{"Inseln & Meer"}, {{"gg", "Guernsey"}, {"je", "Jersey"}}});
    // The common name, not the official "Taiwan, Province of China".
    expectFacts(lookup, "466 01", 466, 1, {{"Insel"}, {{"tw", "Taiwan"}}});
    // The provider's name is still given when the countries file has no name for its country; only
    // that name is missing.
    expectFacts(lookup, "221 02", 221, 2, {{"Ohne Land"}, {{"xk", std::nullopt}}});
}

TEST(NetworkLookup, AProvidersFileThatCannotBeTrustedGivesTheCodeAlone)
{
    TempDirectory dir;
    const fs::path fifo = dir.path() / "fifo.xml";
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. A
    // look-up that simply opened the file would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Well-formed and past the bound, and well-formed too when cut anywhere
    // past its providers (spaces after them): only the bound refuses it.
    const fs::path huge = dir.path() / "huge.xml";
    {
        // The stream lives in its own block, so the file is flushed and closed before a look-up
        // opens it.
        std::ofstream out(huge, std::ios::binary);
        out << "<serviceproviders><country code=\"it\"><provider><name>Enorme</name><gsm>"
               "<network-id mcc=\"222\" mnc=\"01\"/></gsm></provider></country>"
               "</serviceproviders>";
        // 16 MiB of spaces and one more, 16777217 bytes, follow the closing tag. A reader that
        // merely stopped at 16 MiB would still hold a complete document and would wrongly give its
        // provider.
        out << std::string((std::size_t{16} << 20) + 1, ' ') << "<!-- end -->\n";
    }
    const std::string cases[] = {
        (dir.path() / "missing.xml").string(),
        dir.native(),
        fifo.string(),
        huge.string(),
        kData + "/providers-cut.xml",
        kData + "/providers-malformed.xml",
        kData + "/providers-external-entity.xml",
        kData + "/providers-entity-expansion.xml",
    };
    for (const std::string &file : cases) {
        SCOPED_TRACE(file);
        // A new look-up for each file, since one keeps the result of its first read.
        const NetworkLookup lookup({file, kData + "/countries.json"});
        const std::optional<NetworkFacts> facts = lookup.facts("222 01");
        ASSERT_TRUE(facts.has_value());
        // The numbers come from the text of the code itself, so they are right even with no
        // database.
        EXPECT_EQ(facts->code.country, 222u);
        EXPECT_EQ(facts->code.network, 1u);
        EXPECT_EQ(facts->names, std::vector<std::string>());
        // Empty although the countries file is good: which countries a code belongs to is told by
        // the providers file, and the other only names them.
        EXPECT_TRUE(facts->countries.empty());
        // This tells a database that could not be used from one that does not list the code; the
        // empty names alone look the same in both cases.
        EXPECT_FALSE(lookup.namesAvailable());
        // Nothing of the cut file's first providers either.
        EXPECT_EQ(lookup.facts("262 03")->names, std::vector<std::string>());
    }
}

TEST(NetworkLookup, ACountriesFileThatCannotBeReadGivesTheCountriesCodes)
{
    TempDirectory dir;
    const fs::path fifo = dir.path() / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The last file is readable but is XML, not JSON, and must count as unreadable too.
    for (const std::string &file : {(dir.path() / "missing.json").string(), fifo.string(),
                                    kData + "/countries-cut.json", kData + "/providers.xml"}) {
        SCOPED_TRACE(file);
        const NetworkLookup lookup({kData + "/providers.xml", file});
        // The two files fail separately: the provider's name and the country codes remain, and
        // only the country names are lost.
        expectFacts(lookup, "234 55", 234, 55,
                    {{"Inseln & Meer"}, {{"gg", std::nullopt}, {"je", std::nullopt}}});
    }
}

TEST(NetworkLookup, TheFileIsReadOnceWhenANameIsFirstAskedFor)
{
    TempDirectory dir;
    const fs::path file = dir.path() / "providers.xml";
    // Built while the providers file does not exist yet. Reading it here would find nothing, and
    // the first check below would fail.
    const NetworkLookup lookup({file.string(), kData + "/countries.json"});
    // Made after the look-up: it has not been read yet.
    fs::copy_file(kData + "/providers.xml", file);
    EXPECT_EQ(lookup.facts("466 01")->names, std::vector<std::string>{"Insel"});
    fs::remove(file);
    // The file is gone by now, so the answer can only come from what the first call kept.
    EXPECT_EQ(lookup.facts("466 01")->names, std::vector<std::string>{"Insel"});
    EXPECT_TRUE(lookup.namesAvailable());
}

TEST(NetworkLookup, ThreadsAskingAtOnceShareOneRead)
{
    const NetworkLookup lookup({kData + "/providers.xml", kData + "/countries.json"});
    // Sized before any thread starts, so the references handed out stay valid. Each thread writes
    // only its own element, which needs no lock.
    std::vector<std::vector<std::string>> names(8);
    std::vector<std::thread> threads;
    // No call to facts comes before the threads, so the first read of the file falls among them,
    // and any of them may be the one to start it.
    for (auto &seen : names)
        threads.emplace_back([&lookup, &seen] { seen = lookup.facts("262 03")->names; });
    // Joining comes before the results are read; without it the checks below would race with the
    // threads' writes.
    for (std::thread &thread : threads)
        thread.join();
    for (const auto &seen : names)
        EXPECT_EQ(seen, (std::vector<std::string>{"Erster", "Zweiter", "Dritter"}));
}
