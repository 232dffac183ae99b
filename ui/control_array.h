// A control array: controls of one kind under one name, keyed by the program's own indexes,
// sparse ones included (Label4 0..6 and 100..106; Frame3 2..9).
//
//   ControlArray<Label> Label4;
//   Label4.Add(100, parentWidget).Move(120, 240, 600, 255);
//   Label4[100].SetCaption("In A");
//   for (auto& [index, label] : Label4) label->SetVisible(false);   // in index order
//
// Reaching an index that was never added throws std::out_of_range ("control array element
// doesn't exist").
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <class T>
class ControlArray {
public:
    // Makes element `index` with T's constructor arguments (usually the parent widget).
    template <class... Args>
    T& Add(int index, Args&&... args)
    {
        if (items_.count(index))
            throw std::logic_error("control array element " + std::to_string(index) + " exists");
        auto& slot = items_[index];
        slot = std::make_unique<T>(std::forward<Args>(args)...);
        return *slot;
    }

    void Remove(int index) { items_.erase(index); }

    T& operator[](int index) { return *Find(index); }
    const T& operator[](int index) const { return *Find(index); }

    bool Exists(int index) const { return items_.count(index) != 0; }
    int Count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return Bound(items_.begin()); }
    int UBound() const { return Bound(items_.rbegin()); }

    std::vector<int> Indexes() const
    {
        std::vector<int> indexes;
        for (const auto& item : items_)
            indexes.push_back(item.first);
        return indexes;
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    const std::unique_ptr<T>& Find(int index) const
    {
        auto it = items_.find(index);
        if (it == items_.end())
            throw std::out_of_range("control array element " + std::to_string(index) + " doesn't exist");
        return it->second;
    }

    template <class It>
    int Bound(It it) const
    {
        if (items_.empty())
            throw std::out_of_range("empty control array");
        return it->first;
    }

    std::map<int, std::unique_ptr<T>> items_;
};
