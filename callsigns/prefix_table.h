#pragma once

#include "callsigns/table_text.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::callsigns {

/// @brief A country as award and contest rules count it (a DXCC entity).
struct Country {
    std::string id;        ///< its usual prefix: "K", "DL", "KH6"
    std::string name;      ///< "United States"
    std::string continent; ///< NA, SA, EU, AF, AS, OC
    int cqZone = 0;
    int ituZone = 0;
};

/// @brief A state or province: its zones and its ARRL/RAC sections.
struct StateInfo {
    std::string code; ///< "MA", "ON"
    int cqZone = 0;
    int ituZone = 0;
    std::vector<std::string> sections; ///< "EMA", "WMA"
};

/// @brief Where a call puts its station, as far as the call tells.
struct CallLocation {
    Country country;
    int cqZone = 0; ///< the call area's where it has one, else the country's
    int ituZone = 0;
    std::vector<std::string> states; ///< the states of the call area; empty when unknown
};

/// @brief The countries, call areas and states of the prefixes data file.
class PrefixTable {
public:
    /// @brief The table of @p text; rows it cannot use are left out and said in problems().
    static PrefixTable parse(std::string_view text);

    /// @brief Where @p call (in capitals, portable forms too) is; nothing for a prefix the
    /// table does not know.
    std::optional<CallLocation> locate(std::string_view call) const;
    /// @brief The state or province @p code; nothing when unknown.
    const StateInfo* state(std::string_view code) const;
    /// @brief The country whose id is @p id; nothing when unknown.
    const Country* country(std::string_view id) const;

    const std::vector<Country>& countries() const { return countries_; }
    /// @brief One line for each row left out: "line 12: ...".
    const std::vector<RowProblem>& problems() const { return problems_; }

private:
    struct Area {
        std::size_t country = 0;
        int cqZone = 0;
        int ituZone = 0;
        std::vector<std::string> states;
    };
    struct AreaKey {
        std::size_t country;
        std::string key; ///< a digit or a prefix
        auto operator<=>(const AreaKey&) const = default;
    };

    void addCountry(int line, const std::vector<std::string>& cells);
    void addArea(int line, const std::vector<std::string>& cells);
    void addState(int line, const std::vector<std::string>& cells);
    void addPrefix(int line, const std::string& prefix, std::size_t country);
    void problem(int line, RowProblem::Code code, std::string first = {});
    const Area* areaOf(std::size_t country, std::string_view located) const;

    std::vector<Country> countries_;
    std::map<std::string, std::size_t, std::less<>> prefixes_; ///< prefix to country
    std::map<AreaKey, Area> areas_;
    std::map<std::string, StateInfo, std::less<>> states_;
    std::size_t longestPrefix_ = 0;
    std::vector<RowProblem> problems_;
};

/// @brief Whether @p location is in the 48 contiguous states and DC or in Canada: what ARRL
/// contests call "W/VE" (Alaska and Hawaii count as countries of their own there).
bool isWve(const CallLocation& location);

} // namespace tonewick::callsigns
