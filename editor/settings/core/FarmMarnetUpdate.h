#pragma once
// Applies the stored FARMCALL/MARNET settings to the option record, the channel grid and the
// 5-tone list lines 98 to 100.
#include "editor/dataset/GridRules.h"

#include <optional>
#include <string>
#include <vector>

namespace vt {

struct EditorData;

// The 5-tone list lines the settings write: the two FARMCALL lines and the MARNET base line.
inline constexpr int kFarmcallLine1 = 98;
inline constexpr int kFarmcallLine2 = 99;
inline constexpr int kMarnetBaseLine = 100;

// The FARMCALL call text and code of a group ID and position (a one-digit position is padded).
std::string FarmCallText(const std::string& groupId, const std::string& position);
std::string FarmCallCode(const std::string& groupId, const std::string& position);

// While MARNET is on its base channel (field 7) is the channel row that holds the MARNET channel:
// that row, or 0 when MARNET is off or field 7 names no channel row.
int MarnetBaseRow(const EditorData& d);
// The row of the MARNET channel once AdjustArea_Marnet has shaped the grid to `radioOption`: 0
// when the new shape leaves it no row the image stores; nothing when there is no MARNET channel.
std::optional<int> MarnetBaseAfter(const EditorData& d, const std::string& radioOption);
// After the grid moved the MARNET channel from row `from` to row `to`: the base channel, the
// MARNET base line 100 and a FARMCALL line 98 that called it, and the 5-tone window's MARNET
// channel follow the row, so that a save stores one MARNET. Quiet: the caller's OK marks.
void MoveMarnetBase(EditorData& d, int from, int to);

// The 5-tone list is written through its working copy, which the 5-tone dialog shows next
// and which reaches FiveToneChannels only by that dialog's OK. The grid rules it runs tell the
// data set's listener what they changed. Returns the channels the grid lost (FitGridToRecords).
std::vector<DroppedChannel> UpdateFarmInfo(EditorData& d);

} // namespace vt
