#pragma once
#include <QIcon>
#include <QListWidget>

namespace ui {

// A classic directory list: the opened directory's ancestors from the root
// down, then its subdirectories one level deeper. A single click only
// highlights an item; a double click or Enter opens it.
class Directory_Picker : public QListWidget
{
    Q_OBJECT
public:
    // Item data: the item's full path and its depth of indentation.
    static constexpr int Path_Role = Qt::UserRole;
    static constexpr int Level_Role = Qt::UserRole + 1;

    explicit Directory_Picker(QWidget *parent = nullptr);

    // The opened directory: "/" for the root, otherwise no trailing separator.
    QString Path() const;
    // Opens an absolute, existing, listable directory, in its tidy form.
    // Returns false and changes nothing otherwise.
    bool Set_Path(const QString &path);

signals:
    void Path_Changed(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Open_Item(QListWidgetItem *item);
    void Show_Listing(const QString &directory, const QStringList &subdirectories);
    void Add_Entry(const QIcon &icon, const QString &text, const QString &path, int level);

    QString path_;
    QIcon open_icon_;
    QIcon closed_icon_;
    bool scroll_when_shown_ = false;
};

} // namespace ui
