#pragma once

// The two MyTop screens the host opens for the logged-in user (the open key's user ID);
// each loads that user and saves the whole user.
//   TfrmMyTopCtrl    "Ｍｙトップにコンテンツを追加": the start page's items, each edited
//                    in TfrmZXSub11.
//   TfrmMyTopColEdit "Myトップの列数を変更": the number of columns, chosen by clicking
//                    one of four framed pictures; the chosen one is painted light red.

#include "framework/forms/ZXBase.h"

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class TZXMultiGrid;
class TZXShape;
class TZXUser;

namespace usersettings {
class Registries;
}

// What both screens share: the user of the open key, loaded and saved whole.
class TfrmMyTopBase : public TfrmZXBase {
    Q_OBJECT
public:
    TZXUser* User() const;

protected:
    explicit TfrmMyTopBase(QWidget* AParent);
};

class TfrmMyTopCtrl : public TfrmMyTopBase {
    Q_OBJECT
public:
    explicit TfrmMyTopCtrl(QWidget* AParent = nullptr);
    ~TfrmMyTopCtrl() override;

    TZXMultiGrid* sdgMyTopMenuItemList = nullptr;

private:
    std::unique_ptr<usersettings::Registries> FRegistries;
};

class TfrmMyTopColEdit : public TfrmMyTopBase {
    Q_OBJECT
public:
    // The light red of the chosen picture (13553407 as a colour value).
    static constexpr unsigned kChosenColor = 0xFFCECE;

    explicit TfrmMyTopColEdit(QWidget* AParent = nullptr);

    // The number of the chosen picture: 0 "（設定しない）", 1, 2 or 3.
    void SelectColCount(int ACount);
    // The captions and shapes, each carrying its choice's number as its "Tag".
    const std::vector<QLabel*>& Captions() const { return FCaptions; }
    const std::vector<TZXShape*>& Shapes() const { return FShapes; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // One of the pictures or captions that choose a count.
    bool IsChoice(const QObject* AWatched) const;

    std::vector<QLabel*> FCaptions;
    std::vector<TZXShape*> FShapes;
    std::optional<int> FLoadedCount;  // the user's count as loaded; none when not set
};
