#include "framework/forms/ZXMasterPickList.h"

#include "framework/forms/controls/ZXStringDataGrid.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// ---- the registration dialog --------------------------------------------------------------

TZXMasterRegistration::TZXMasterRegistration(TZXStringDataGrid& list, const Texts& texts, QWidget* parent)
    : ui::Form(parent), m_list(list), m_texts(texts)
{
}

bool TZXMasterRegistration::Run(const TZXMasterRequest& request)
{
    m_request = request;
    if (request.Mode == 4)
        return deleteCurrent();
    m_didSave = false;
    showModal();
    return m_didSave;
}

int TZXMasterRegistration::targetRowFor(int mode) const
{
    return mode == 2 ? m_list.Row() : m_list.RowCount() - 1;
}

void TZXMasterRegistration::markChanged()
{
    if (!m_filling)
        m_changed = true;
}

bool TZXMasterRegistration::saveEntry()
{
    if (!save())
        return false;
    m_didSave = true;
    return true;
}

void TZXMasterRegistration::bibSaveClick()
{
    if (!saveEntry())
        return;
    const QString back = m_request.CallerCaption + QStringLiteral("画面へ戻ります。");
    switch (m_request.Mode) {
    case 1:
        if (zxcommon::fMsgBox(QStringLiteral("M4501"), caption(), m_texts.NewSaved,
                              m_request.CallerCaption + QStringLiteral("画面へ戻りますか？"))
            == zxcommon::AnswerYes) {
            setModalResult(ui::mrOk);
            return;
        }
        // The next new entry goes into a new bottom row.
        m_filling = true;
        clearForNextEntry();
        m_filling = false;
        m_target = m_list.RowCount();
        m_list.SetRowCount(m_list.RowCount() + 1);
        m_changed = false;
        return;
    case 2:
        zxcommon::fMsgBox(QStringLiteral("M1012"), caption(), m_texts.Changed, back);
        break;
    default:
        zxcommon::fMsgBox(QStringLiteral("M1012"), caption(), m_texts.Copied, back);
        break;
    }
    setModalResult(ui::mrOk);
}

void TZXMasterRegistration::bibCloseClick()
{
    if (!m_changed) {
        setModalResult(ui::mrCancel);
        return;
    }
    const int answer = zxcommon::fMsgBox(QStringLiteral("M4505"), caption());
    if (answer == zxcommon::AnswerCancel)
        return;
    if (answer == zxcommon::AnswerYes) {
        if (!saveEntry())
            return;
        const QString back = m_request.CallerCaption + QStringLiteral("画面へ戻ります。");
        if (m_request.Mode == 2)
            zxcommon::fMsgBox(QStringLiteral("M1012"), caption(), m_texts.Changed, back);
        else if (m_request.Mode == 1)
            zxcommon::fMsgBox(QStringLiteral("M1012"), caption(), m_texts.Registered, back);
        setModalResult(ui::mrOk);
        return;
    }
    setModalResult(ui::mrCancel);
}

// ---- the pick list ------------------------------------------------------------------------

TZXMasterPickList::TZXMasterPickList(const Settings& settings, QWidget* parent)
    : ui::Form(parent), m_settings(settings)
{
    setObjectName(QString::fromLatin1(settings.ObjectName));
    setCaption(settings.Caption);
    auto* layout = new QVBoxLayout(this);
    Grid = new TZXStringDataGrid(this);
    Grid->setObjectName(QString::fromLatin1(settings.GridName));
    Grid->SetColCount(settings.Columns);
    Grid->SetRowCount(2);
    Grid->setMinimumSize(settings.MinimumSize);
    layout->addWidget(Grid);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    SelectButton = button(settings.SelectName, "選択");
    buttons->addSpacing(16);
    bibSinki = button("bibSinki", "新規");
    bibSyusei = button("bibSyusei", "編集");
    bibCopy = button("bibCopy", "複写");
    bibDel = button("bibDel", "削除");
    buttons->addStretch();
    bibModoru = button("bibModoru", "閉じる");
    layout->addLayout(buttons);
    connect(SelectButton, &QPushButton::clicked, this, [this] { bibSentakuClick(); });
    connect(Grid, &QAbstractItemView::doubleClicked, this, [this] { bibSentakuClick(); });
    connect(bibSinki, &QPushButton::clicked, this, [this] { bibSinkiClick(); });
    connect(bibSyusei, &QPushButton::clicked, this, [this] { bibSyuseiClick(); });
    connect(bibCopy, &QPushButton::clicked, this, [this] { bibCopyClick(); });
    connect(bibDel, &QPushButton::clicked, this, [this] { bibDelClick(); });
    connect(bibModoru, &QPushButton::clicked, this, [this] { bibTojiruClick(); });
}

void TZXMasterPickList::clearRows()
{
    Grid->SetRowCount(1);
    Grid->SetRowCount(2);
    for (int c = 0; c < m_settings.Columns; ++c)
        Grid->SetCells(c, 1, {});
}

void TZXMasterPickList::doShow()
{
    Grid->SetColCount(m_settings.Columns);
    clearRows();
    layoutColumns();
    for (QPushButton* b : {bibSinki, bibSyusei, bibCopy, bibDel})
        b->setEnabled(true);
    fillList();
    Grid->SetRow(1);
    for (int r = 1; r < Grid->RowCount(); ++r) {
        if (isCurrent(r))
            Grid->SetRow(r);
    }
    shown();
}

void TZXMasterPickList::bibSentakuClick()
{
    const int row = Grid->Row();
    if (row < 1 || Grid->Cells(m_settings.KeyColumn, row).isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3013"), {}, m_settings.NoRowToChoose.value(0), m_settings.NoRowToChoose.value(1));
        return;
    }
    choose(row);
    setModalResult(ui::mrOk);
}

bool TZXMasterPickList::currentRowInUse(const QString& action)
{
    const int row = Grid->Row();
    if (row >= 1 && !Grid->Cells(m_settings.NameColumn, row).isEmpty())
        return true;
    zxcommon::fMsgBox(QStringLiteral("M3013"), {}, m_settings.Item + QStringLiteral("(") + action + QStringLiteral(")"),
                      m_settings.Item + QStringLiteral("の情報がありません。"));
    return false;
}

void TZXMasterPickList::bibSinkiClick()
{
    addBottomRowIfUsed();
    registration().Run({caption(), 1});
    dropEmptyBottomRow();
}

void TZXMasterPickList::bibSyuseiClick()
{
    if (currentRowInUse(QStringLiteral("修正")))
        registration().Run({caption(), 2});
}

void TZXMasterPickList::bibCopyClick()
{
    if (!currentRowInUse(QStringLiteral("コピー")))
        return;
    const int row = Grid->Row();
    addBottomRowIfUsed();
    Grid->SetRow(row);
    registration().Run({caption(), 3});
    dropEmptyBottomRow();
}

void TZXMasterPickList::bibDelClick()
{
    if (!currentRowInUse(QStringLiteral("削除")))
        return;
    const int row = Grid->Row();
    if (zxcommon::fMsgBox(QStringLiteral("M4002"), {}, QStringLiteral("選択されている") + m_settings.Item + QStringLiteral("を削除"))
        != zxcommon::AnswerYes)
        return;
    if (registration().Run({caption(), 4}))
        removeRow(row);
}

void TZXMasterPickList::bibTojiruClick()
{
    setModalResult(ui::mrCancel);
}

void TZXMasterPickList::addBottomRowIfUsed()
{
    if (!Grid->Cells(m_settings.KanaColumn, 1).trimmed().isEmpty())
        Grid->SetRowCount(Grid->RowCount() + 1);
}

void TZXMasterPickList::dropEmptyBottomRow()
{
    if (Grid->RowCount() > 2 && Grid->Cells(m_settings.NameColumn, Grid->RowCount() - 1).isEmpty())
        Grid->SetRowCount(Grid->RowCount() - 1);
}

void TZXMasterPickList::removeRow(int row)
{
    for (int r = row; r + 1 < Grid->RowCount(); ++r) {
        for (int c = 0; c < Grid->ColCount(); ++c)
            Grid->SetCells(c, r, Grid->Cells(c, r + 1));
    }
    if (Grid->RowCount() > 2)
        Grid->SetRowCount(Grid->RowCount() - 1);
    else {
        for (int c = 0; c < Grid->ColCount(); ++c)
            Grid->SetCells(c, 1, {});
    }
}
