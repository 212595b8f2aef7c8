/*
 * Maps each object kind to the property ids it has and the event ids whose command text it stores.
 * For each kind index, three constant lists (properties, events, and events also stored) are
 * gathered into kLists. lists() picks the row for a kind, or an empty row for a kind that
 * isValidKind rejects. KindProperties, KindEvents and KindAlsoStoredEvents hand out those spans
 * unchanged. KindStoresEvent counts an event as stored when it appears in either event list, which
 * is the test GetEventText and SetEventText apply before touching an object's value.
 */
#include "objects/kind_lists.h"

#include <algorithm>
#include <array>

namespace hanu::objects {
namespace {

// TQVForm
constexpr PropertyId kProps0[] = {76, 38, 49, 149, 35, 36, 54, 68, 103, 85, 89, 37, 102, 58, 99, 59, 147, 146, 101, 10, 20, 40, 66, 145, 144, 16, 69, 71, 25, 65, 88, 104, 148, 57, 94, 141};
// Event ids here index kEvents in identifiers.cpp; for example 35 is the row whose property is
// QVOnPaint and 8 the one with QVOnCloseQuery.
constexpr EventId kEvents0[] = {35, 8, 7, 14, 30, 32, 31, 3, 42, 11, 10, 24, 26, 27, 28, 13, 36, 6, 4};
// Stored for the kind beyond its KindEvents list: 15 and 16 have the properties QVOnDragDrop and
// QVOnDragOver, so SetEventText on an object of this kind accepts them too.
constexpr EventId kAlso0[] = {15, 16};
// TQVFunction
constexpr PropertyId kProps1[] = {76, 155, 154, 150, 151, 156, 157};
// A default-constructed span is empty, so kind 1 has no event list and, with kAlso1 also empty,
// KindStoresEvent is false for every event on it.
constexpr std::span<const EventId> kEvents1;
constexpr std::span<const EventId> kAlso1;
// TQVMenuItem
constexpr PropertyId kProps2[] = {76, 109, 152, 103, 20, 40, 21};
// A single event, 6, whose text lives in QVOnClick.
constexpr EventId kEvents2[] = {6};
constexpr std::span<const EventId> kAlso2;
// TQVMultiLabel
constexpr PropertyId kProps3[] = {76, 109, 92, 93, 98, 49, 82, 83, 64, 9, 54, 164, 165, 103, 108, 37, 84, 101, 8, 66, 25, 114, 88, 104, 57, 94};
constexpr EventId kEvents3[] = {14, 30, 32, 31, 6};
// 15, 16, 20 and 43 are the events whose properties are QVOnDragDrop, QVOnDragOver, QVOnEndDrag
// and QVOnStartDrag; this same set of four recurs in several kinds below.
constexpr EventId kAlso3[] = {15, 16, 20, 43};
// TQVEdit
constexpr PropertyId kProps4[] = {76, 38, 49, 54, 164, 165, 116, 103, 121, 85, 120, 108, 37, 119, 18, 101, 123, 40, 70, 66, 25, 112, 113, 88, 104, 57, 94};
constexpr EventId kEvents4[] = {5, 14, 30, 32, 31, 26, 27, 28, 6, 21, 22};
constexpr EventId kAlso4[] = {15, 16, 20, 43};
// TQVMemo
constexpr PropertyId kProps5[] = {76, 49, 64, 54, 164, 165, 126, 103, 121, 85, 120, 108, 37, 18, 122, 90, 101, 123, 8, 40, 70, 66, 124, 25, 112, 113, 125, 88, 87, 104, 57, 94};
constexpr EventId kEvents5[] = {5, 14, 6, 30, 32, 31, 26, 27, 28, 21, 22};
constexpr EventId kAlso5[] = {15, 16, 20, 43};
// TQVCheckBox
constexpr PropertyId kProps6[] = {76, 109, 49, 9, 54, 164, 165, 103, 85, 120, 108, 37, 101, 20, 40, 66, 25, 112, 113, 88, 104, 21, 174, 175, 57, 94};
constexpr EventId kEvents6[] = {30, 32, 31, 26, 27, 28, 6, 21, 22};
constexpr EventId kAlso6[] = {15, 16, 20, 43};
// TQVRadioButton
constexpr PropertyId kProps7[] = {76, 109, 49, 9, 54, 164, 165, 103, 85, 120, 108, 37, 101, 20, 40, 66, 25, 112, 113, 88, 104, 21, 57, 94};
constexpr EventId kEvents7[] = {14, 30, 32, 31, 26, 27, 28, 6, 21, 22};
constexpr EventId kAlso7[] = {15, 16, 20, 43};
// TQVListBox
constexpr PropertyId kProps8[] = {76, 38, 49, 64, 54, 75, 164, 165, 103, 121, 85, 120, 108, 37, 18, 101, 8, 127, 40, 66, 26, 25, 112, 113, 88, 104, 57, 94};
constexpr EventId kEvents8[] = {14, 30, 32, 31, 26, 27, 28, 6, 21, 22};
// Adds 18 and 29 (QVOnDrawItem and QVOnMeasureItem) to the four drag events; kind 9 has the same
// set.
constexpr EventId kAlso8[] = {15, 16, 18, 20, 29, 43};
// TQVComboBox
constexpr PropertyId kProps9[] = {76, 49, 64, 54, 164, 165, 39, 116, 103, 85, 120, 108, 37, 101, 127, 40, 66, 112, 113, 25, 24, 88, 104, 57, 94};
constexpr EventId kEvents9[] = {5, 14, 26, 27, 28, 19, 6, 21, 22};
constexpr EventId kAlso9[] = {15, 16, 18, 20, 29, 43};
// TQVGroupBox
constexpr PropertyId kProps10[] = {76, 38, 49, 54, 103, 121, 85, 120, 108, 37, 101, 8, 40, 20, 66, 25, 112, 113, 88, 104, 57, 94};
constexpr EventId kEvents10[] = {14, 30, 32, 31, 6, 21, 22};
constexpr EventId kAlso10[] = {15, 16, 20, 43};
// TQVPanel
constexpr PropertyId kProps11[] = {76, 38, 136, 49, 134, 9, 54, 103, 121, 85, 120, 108, 37, 18, 19, 135, 101, 8, 66, 20, 40, 158, 159, 112, 113, 25, 88, 104, 57, 94};
constexpr EventId kEvents11[] = {14, 30, 32, 31, 36, 6, 21, 22};
constexpr EventId kAlso11[] = {15, 16, 20, 43};
// TQVBitBtn
constexpr PropertyId kProps12[] = {76, 109, 107, 106, 14, 49, 54, 103, 13, 85, 108, 101, 20, 40, 66, 111, 25, 112, 113, 88, 104, 57, 94};
constexpr EventId kEvents12[] = {30, 32, 31, 26, 27, 28, 6, 21, 22};
constexpr EventId kAlso12[] = {15, 16, 20, 43};
// TQVStringGrid
constexpr PropertyId kProps13[] = {76, 38, 48, 47, 46, 17, 49, 9, 54, 103, 37, 90, 121, 85, 120, 108, 18, 101, 8, 40, 23, 66, 41, 42, 27, 30, 28, 25, 112, 113, 88, 104, 52, 80, 57, 94, 78, 79, 81};
constexpr EventId kEvents13[] = {14, 30, 32, 31, 40, 26, 27, 28, 37, 44, 17, 9, 6, 23, 39, 21, 22};
constexpr EventId kAlso13[] = {15, 16, 20, 43};
// TQVMulImage
constexpr PropertyId kProps14[] = {76, 109, 118, 54, 164, 165, 103, 108, 101, 8, 40, 66, 25, 117, 115, 88, 104, 57, 94};
constexpr EventId kEvents14[] = {14, 30, 32, 31, 6};
// Kinds 14 and 29 keep only 15, 16 and 20, without 43.
constexpr EventId kAlso14[] = {15, 16, 20};
// TQVScrollBar
constexpr PropertyId kProps15[] = {76, 38, 54, 133, 130, 103, 121, 108, 129, 128, 101, 40, 66, 131, 132, 25, 112, 113, 88, 104, 57, 94};
constexpr EventId kEvents15[] = {5, 38, 26, 27, 28, 21, 22};
constexpr EventId kAlso15[] = {15, 16, 20, 43};
// TQVSplitter
constexpr PropertyId kProps16[] = {76, 38, 54, 120, 37, 101, 8, 66, 72, 25, 104, 57};
// Only event 33, whose property is QVOnMoved.
constexpr EventId kEvents16[] = {33};
constexpr std::span<const EventId> kAlso16;
// TQVTimer
constexpr PropertyId kProps17[] = {76, 63, 40, 150, 151};
// Only event 45, whose property is QVOnTimer.
constexpr EventId kEvents17[] = {45};
constexpr std::span<const EventId> kAlso17;
// TQVMediaPlayer
constexpr PropertyId kProps18[] = {76, 54, 103, 120, 108, 37, 101, 32, 8, 11, 66, 25, 88, 104, 57, 94, 43};
constexpr EventId kEvents18[] = {14, 30, 32, 31, 46, 6};
constexpr std::span<const EventId> kAlso18;
// TQVOLEContainer
constexpr PropertyId kProps19[] = {76, 54, 4, 103, 121, 108, 6, 60, 18, 101, 8, 40, 20, 66, 25, 110, 112, 113, 88, 104, 57, 94};
constexpr EventId kEvents19[] = {30, 32, 31, 11, 26, 27, 28, 36, 21, 22, 4};
// Also stores 34 (QVOnObjectMove) alongside the four drag events.
constexpr EventId kAlso19[] = {15, 16, 20, 34, 43};
// TQVOSDialog
constexpr PropertyId kProps20[] = {76, 29, 75, 20, 61, 43, 44, 45, 150, 151};
// Properties but no event storage at all, so GetEventText returns an empty string for every event
// on this kind.
constexpr std::span<const EventId> kEvents20;
constexpr std::span<const EventId> kAlso20;
// TQVProgressBar
constexpr PropertyId kProps21[] = {76, 109, 98, 49, 54, 142, 133, 103, 85, 120, 108, 137, 18, 138, 139, 140, 101, 8, 40, 66, 131, 132, 25, 88, 143, 104, 57, 94};
constexpr EventId kEvents21[] = {6};
constexpr std::span<const EventId> kAlso21;
// TQVColorDialog
constexpr PropertyId kProps22[] = {76, 37, 150, 151};
constexpr std::span<const EventId> kEvents22;
constexpr std::span<const EventId> kAlso22;
// TQVFontDialog
constexpr PropertyId kProps23[] = {76, 49, 31, 150, 151};
constexpr std::span<const EventId> kEvents23;
constexpr std::span<const EventId> kAlso23;
// TQVMultiBtn
constexpr PropertyId kProps24[] = {76, 109, 107, 106, 14, 49, 54, 33, 3, 53, 73, 74, 103, 85, 108, 37, 101, 20, 7, 40, 66, 111, 25, 95, 88, 104, 57, 94, 96};
constexpr EventId kEvents24[] = {14, 47, 48, 30, 32, 31, 6};
constexpr std::span<const EventId> kAlso24;
// TQVPrintDialog
constexpr PropertyId kProps25[] = {76, 9, 150, 151};
constexpr std::span<const EventId> kEvents25;
constexpr std::span<const EventId> kAlso25;
// TQVLabel
constexpr PropertyId kProps26[] = {76, 38, 92, 49, 126, 20, 9, 54, 103, 85, 120, 108, 37, 101, 117, 8, 66, 25, 114, 88, 104, 57, 94};
constexpr EventId kEvents26[] = {14, 30, 32, 31, 6};
constexpr EventId kAlso26[] = {15, 16, 20, 43};
// TQVDock
constexpr PropertyId kProps27[] = {76, 109, 38, 54, 37, 101, 66, 8, 25, 12, 114, 104, 57, 94};
constexpr std::span<const EventId> kEvents27;
constexpr std::span<const EventId> kAlso27;
// TQVToolbar
constexpr PropertyId kProps28[] = {76, 35, 36, 54, 22, 103, 108, 37, 153, 101, 20, 66, 51, 25, 88, 104, 57, 94};
constexpr EventId kEvents28[] = {7, 49, 36, 50};
constexpr std::span<const EventId> kAlso28;
// TQVAniGif
constexpr PropertyId kProps29[] = {76, 109, 98, 54, 5, 67, 103, 108, 101, 8, 40, 66, 25, 117, 50, 114, 88, 104, 57, 94};
constexpr EventId kEvents29[] = {5, 6, 14, 51, 30, 31, 32};
constexpr EventId kAlso29[] = {15, 16, 20};
// TQVFileVw
constexpr PropertyId kProps30[] = {76, 38, 49, 54, 75, 160, 103, 120, 108, 37, 18, 123, 101, 8, 40, 66, 25, 112, 113, 88, 104, 57, 94};
constexpr EventId kEvents30[] = {5, 6, 14, 21, 22, 26, 27, 28, 30, 31, 32, 41, 43};
// Stores 12 (QVOnDeletion) in addition to 15, 16 and 20.
constexpr EventId kAlso30[] = {12, 15, 16, 20};
// TQVDirTree
constexpr PropertyId kProps31[] = {76, 38, 49, 54, 103, 120, 108, 37, 18, 123, 101, 8, 40, 66, 25, 112, 113, 88, 104, 57, 94};
// Here 15 sits in the event list, so the also list holds only 16, 20 and 43.
constexpr EventId kEvents31[] = {5, 6, 14, 21, 22, 26, 27, 28, 30, 31, 32, 15};
constexpr EventId kAlso31[] = {16, 20, 43};
// TQVPowCvs
constexpr PropertyId kProps32[] = {76, 150, 151, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 88};
constexpr EventId kEvents32[] = {6, 14, 30, 31, 32};
constexpr std::span<const EventId> kAlso32;
// TQVTable
constexpr PropertyId kProps33[] = {76, 169, 161, 162, 170, 171, 172, 173, 150, 151};
// Uses 53 and 57 to 62, from QVOnDBError and QVOnAfterClose to QVOnFilterRecord; kind 34 adds 54
// to 56.
constexpr EventId kEvents33[] = {57, 58, 59, 60, 61, 62, 53};
constexpr std::span<const EventId> kAlso33;
// TQVSQL
constexpr PropertyId kProps34[] = {76, 167, 155, 161, 162, 163, 150, 151};
constexpr EventId kEvents34[] = {54, 55, 56, 57, 58, 59, 60, 61, 62, 53};
constexpr std::span<const EventId> kAlso34;
// TQVDBGrid
constexpr PropertyId kProps35[] = {76, 38, 46, 166, 49, 54, 164, 168, 158, 103, 37, 90, 121, 85, 120, 108, 18, 123, 101, 8, 40, 66, 30, 28, 25, 112, 113, 88, 104, 52, 57, 94};
// Lists the drag events 15, 16, 20 and 43 as regular events, so its also list is empty.
constexpr EventId kEvents35[] = {52, 6, 9, 14, 15, 16, 20, 21, 22, 23, 26, 27, 28, 30, 31, 32, 43};
constexpr std::span<const EventId> kAlso35;

// The three lists of one kind. A default-constructed KindLists holds three empty spans, which
// serves both the final row of kLists and unknown kinds.
struct KindLists {
    // Every non-empty list starts with 76 (property::Name). The kinds that list 150 and 151
    // (property::NonVisualLeft and NonVisualTop) list neither 66 nor 101.
    std::span<const PropertyId> properties;
    // Kept in the order written, not sorted, so KindStoresEvent searches it linearly.
    std::span<const EventId> events;
    // Events whose text is stored although they are absent from events; KindStoresEvent treats
    // both lists alike.
    std::span<const EventId> alsoStored;
};

// Indexed by kind; kind 36 has no rows.
const std::array<KindLists, kKindCount> kLists = {{
    {kProps0, kEvents0, kAlso0},
    {kProps1, kEvents1, kAlso1},
    {kProps2, kEvents2, kAlso2},
    {kProps3, kEvents3, kAlso3},
    {kProps4, kEvents4, kAlso4},
    {kProps5, kEvents5, kAlso5},
    {kProps6, kEvents6, kAlso6},
    {kProps7, kEvents7, kAlso7},
    {kProps8, kEvents8, kAlso8},
    {kProps9, kEvents9, kAlso9},
    {kProps10, kEvents10, kAlso10},
    {kProps11, kEvents11, kAlso11},
    {kProps12, kEvents12, kAlso12},
    {kProps13, kEvents13, kAlso13},
    {kProps14, kEvents14, kAlso14},
    {kProps15, kEvents15, kAlso15},
    {kProps16, kEvents16, kAlso16},
    {kProps17, kEvents17, kAlso17},
    {kProps18, kEvents18, kAlso18},
    {kProps19, kEvents19, kAlso19},
    {kProps20, kEvents20, kAlso20},
    {kProps21, kEvents21, kAlso21},
    {kProps22, kEvents22, kAlso22},
    {kProps23, kEvents23, kAlso23},
    {kProps24, kEvents24, kAlso24},
    {kProps25, kEvents25, kAlso25},
    {kProps26, kEvents26, kAlso26},
    {kProps27, kEvents27, kAlso27},
    {kProps28, kEvents28, kAlso28},
    {kProps29, kEvents29, kAlso29},
    {kProps30, kEvents30, kAlso30},
    {kProps31, kEvents31, kAlso31},
    {kProps32, kEvents32, kAlso32},
    {kProps33, kEvents33, kAlso33},
    {kProps34, kEvents34, kAlso34},
    {kProps35, kEvents35, kAlso35},
    {},
}};

// Returns the row at the kind's index for a valid kind. Any other value gets the empty
// function-local static, so an invalid kind yields empty spans instead of an index into kLists.
const KindLists& lists(ObjectKind kind) {
    static const KindLists none{};
    return isValidKind(kind) ? kLists[kind] : none;
}

} // namespace

// The spans view namespace-scope constant arrays, so they stay valid for the whole run.
std::span<const PropertyId> KindProperties(ObjectKind kind) { return lists(kind).properties; }
std::span<const EventId> KindEvents(ObjectKind kind) { return lists(kind).events; }
std::span<const EventId> KindAlsoStoredEvents(ObjectKind kind) { return lists(kind).alsoStored; }

// True if the event is in either list. Example: kind index 4 with event 15 misses kEvents4 but is
// found in kAlso4, so the result is true; with event 45 neither list has it, so false. An invalid
// kind always gives false.
bool KindStoresEvent(ObjectKind kind, EventId id) {
    const KindLists& l = lists(kind);
    return std::ranges::find(l.events, id) != l.events.end() ||
           std::ranges::find(l.alsoStored, id) != l.alsoStored.end();
}

} // namespace hanu::objects
