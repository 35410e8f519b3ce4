#pragma once
#include <QIcon>
#include <QListWidget>

// Directory_List: a classic directory list. It shows the opened directory's ancestors
// from the root down, then its subdirectories one level deeper. A single
// click only highlights an item; a double click or Enter opens it.
class DirPicker : public QListWidget
{
    Q_OBJECT
public:
    // Item data: the item's full path and its depth of indentation.
    static constexpr int PathRole = Qt::UserRole;
    static constexpr int LevelRole = Qt::UserRole + 1;

    explicit DirPicker(QWidget *parent = nullptr);

    // The opened directory: "/" for the root, otherwise no trailing separator.
    QString path() const;
    // Opens an absolute, existing, listable directory, in its tidy form.
    // Returns false and changes nothing otherwise.
    bool setPath(const QString &path);

signals:
    void pathChanged(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void openItem(QListWidgetItem *item);
    void showListing(const QString &directory, const QStringList &subdirectories);
    void addEntry(const QIcon &icon, const QString &text, const QString &path, int level);

    QString m_path;
    QIcon m_openIcon;
    QIcon m_closedIcon;
    bool m_scrollWhenShown = false;
};
