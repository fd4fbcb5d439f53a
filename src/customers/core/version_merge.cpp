/*
 * Merges three versions of a record: the user's, the one both sides started from, and the other
 * program's. Everything comes down to one comparison, made per field through member pointers or
 * per array element. Where both sides changed the same field, the user's value stays and theirs is
 * dropped without notice. The version read is not updated here.
 */
#include "customers/core/version_merge.h"

namespace customers {

namespace {

// With "A" read and "B" theirs, a mine of "A" becomes "B", while a mine of "C" stays "C".
template <class T>
void takeUnchanged(T& mine, const T& read, const T& theirs)
{
    if (mine == read)
        mine = theirs;
}

// Applies the rule to the listed members one by one, so a single record can end up with fields
// from both sides. A member left off the list keeps mine.
template <class Record, class... Field>
void takeUnchanged(Record& mine, const Record& read, const Record& theirs, Field Record::*... fields)
{
    (takeUnchanged(mine.*fields, read.*fields, theirs.*fields), ...);
}

// The first `count`: the rest are spares no file holds.
template <class T, std::size_t N>
void takeUnchangedEach(std::array<T, N>& mine, const std::array<T, N>& read, const std::array<T, N>& theirs,
                       std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        takeUnchanged(mine[i], read[i], theirs[i]);
}

} // namespace

void mergeFields(UserRecord& mine, const UserRecord& read, const UserRecord& theirs)
{
    // A field added to UserRecord must be listed here too, or the other program's change to it is
    // not taken in.
    takeUnchanged(mine, read, theirs, &UserRecord::ManageNo, &UserRecord::Name, &UserRecord::Kana,
                  &UserRecord::SiteName, &UserRecord::PostCode, &UserRecord::Address, &UserRecord::Tel1,
                  &UserRecord::Tel2, &UserRecord::Mail, &UserRecord::RegDate, &UserRecord::Memo);
}

void mergeFields(ArrayLayout& mine, const ArrayLayout& read, const ArrayLayout& theirs)
{
    takeUnchanged(mine, read, theirs, &ArrayLayout::PmMaxText, &ArrayLayout::ExDataText);
    takeUnchangedEach(mine.Maker, read.Maker, theirs.Maker, BlockCount);
    // A module row is one line: its values belong together.
    takeUnchangedEach(mine.Row, read.Row, theirs.Row, RowCount);
    // Unlike a module row, a tail is merged by its three fields, so a group from one side can
    // stand beside a maker from the other.
    for (std::size_t b = 0; b < std::size_t(BlockCount); ++b)
        takeUnchanged(mine.Tail[b], read.Tail[b], theirs.Tail[b], &BlockTail::Group, &BlockTail::PcMaker,
                      &BlockTail::PcModel);
}

void mergeFields(WorkHistory& mine, const WorkHistory& read, const WorkHistory& theirs)
{
    takeUnchanged(mine, read, theirs, &WorkHistory::Title, &WorkHistory::Date, &WorkHistory::Memo,
                  &WorkHistory::PmTotal, &WorkHistory::VocTotal, &WorkHistory::IscTotal);
    // Covers slots 0 to 3; the spare slot 4 is left as it is.
    takeUnchangedEach(mine.Picture, read.Picture, theirs.Picture, PictureSlots);
}

void mergeFields(ContractorRec& mine, const ContractorRec& read, const ContractorRec& theirs)
{
    // Cells merge singly: a phone number changed here and a charge changed there both survive in
    // the same row.
    for (auto field : {&ContractorRec::CompanyName, &ContractorRec::Tel, &ContractorRec::Charge})
        takeUnchangedEach(mine.*field, read.*field, theirs.*field, ContractorRows);
}

} // namespace customers
