/*
 * Finds a word on a board and works out the board left once one such run is taken away. RemoveRun
 * walks the start, step and length that FindRuns recorded, so a run belongs to the board it was
 * found on. It edits a copy, and IsEmpty and HasGravity can then check the outcome.
 */
#include "puzzle/model/BoardRuns.h"

namespace Utility {

using Model::Board::BoardData;

std::vector<BoardRun> FindRuns(const BoardData& board, const std::u16string& word) {
  static constexpr int kDirs[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  std::vector<BoardRun> runs;
  const int n = static_cast<int>(word.size());
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      for (const auto& d : kDirs) {
        // An empty word matches nowhere, while a one-letter word is reported four times per
        // matching cell, once for each direction.
        bool match = n > 0;
        for (int i = 0; i < n && match; ++i) {
          const int rr = r + d[0] * i;
          const int cc = c + d[1] * i;
          match = rr >= 0 && rr < board.rows && cc >= 0 && cc < board.cols &&
                  board.At(rr, cc) != 0 && board.At(rr, cc) == word[static_cast<size_t>(i)];
        }
        if (match) runs.push_back(BoardRun{r, c, d[0], d[1], n});
      }
    }
  }
  return runs;
}

BoardData RemoveRun(const BoardData& board, const BoardRun& run) {
  BoardData out = board;
  bool touchedBottom = false;
  for (int i = 0; i < run.length; ++i) {
    const int r = run.row + run.addRow * i;
    // Written without At's range check, so the run must lie wholly on the board.
    out.board[static_cast<size_t>(r)][static_cast<size_t>(run.col + run.addCol * i)] = 0;
    touchedBottom = touchedBottom || r == 0;
  }
  // Drop: every column packed downward.
  for (int c = 0; c < out.cols; ++c) {
    // `to` never overtakes r, so clearing the old cell before writing also keeps a letter that
    // stays put. A, empty, B from the bottom becomes A, B, empty.
    int to = 0;
    for (int r = 0; r < out.rows; ++r) {
      const char16_t ch = out.board[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (ch == 0) continue;
      out.board[static_cast<size_t>(r)][static_cast<size_t>(c)] = 0;
      out.board[static_cast<size_t>(to++)][static_cast<size_t>(c)] = ch;
    }
  }
  if (!touchedBottom) return out;
  // Close up: the occupied columns packed together from the first one, in their order.
  int first = -1;
  for (int c = 0; c < out.cols && first < 0; ++c) {
    if (out.At(0, c) != 0) first = c;
  }
  if (first < 0) return out;
  // Empty columns left of the first letter stay: bottom row ". A . B" becomes ". A B .".
  int to = first;
  for (int c = first; c < out.cols; ++c) {
    if (out.At(0, c) == 0) continue;
    if (c != to) {
      for (int r = 0; r < out.rows; ++r) {
        out.board[static_cast<size_t>(r)][static_cast<size_t>(to)] =
            out.board[static_cast<size_t>(r)][static_cast<size_t>(c)];
        out.board[static_cast<size_t>(r)][static_cast<size_t>(c)] = 0;
      }
    }
    ++to;
  }
  return out;
}

bool IsEmpty(const BoardData& board) {
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (board.At(r, c) != 0) return false;
    }
  }
  return true;
}

bool HasGravity(const BoardData& board) {
  for (int c = 0; c < board.cols; ++c) {
    for (int r = 1; r < board.rows; ++r) {
      if (board.At(r, c) != 0 && board.At(r - 1, c) == 0) return false;
    }
  }
  // Counts the places where a group of bottom letters starts; an empty board has none and passes.
  int runs = 0;
  for (int c = 0; c < board.cols; ++c) {
    if (board.At(0, c) != 0 && (c == 0 || board.At(0, c - 1) == 0)) ++runs;
  }
  return runs <= 1;
}

}  // namespace Utility
