// A print dialog object's printer and its job (인쇄창): the printer chosen (an installed one,
// or a PDF file where none is installed or the user chose a file), the job's pages drawn on
// a page canvas the size of the printable area in printer pixels, each page handed to the
// printer when the next begins or the job ends.
#pragma once

#include "runtime/host/surface.h"

#include <QPrinter>
#include <QString>
#include <QTextDocument>
#include <QStringList>
#include <memory>
#include <string>

namespace hanu::runtime::host {

class PrintJob {
public:
    PrintJob();
    ~PrintJob();

    QPrinter& printer() { return printer_; }
    // Prints into a PDF file instead of a printer.
    void toPdf(const QString& file);
    // The output goes to a PDF file that has no name yet.
    bool needsFile() const;
    static QStringList printers();
    int printerIndex() const;
    // Selects an installed printer by its index; false for an index without one.
    bool selectPrinter(int index);

    // Begins a job with this name; false when the printer refused it.
    bool begin(const QString& name);
    bool running() const { return painter_ != nullptr; }
    // The page canvas of the running job.
    const std::shared_ptr<Surface>& page() const { return page_; }
    // Hands the page to the printer and starts an empty one.
    void newPage();
    void end();
    void abort();
    int pageNumber() const { return pageNumber_; }
    // The printable area in printer pixels, and the printer's pixels an inch.
    QSize pageSize() const;
    int resolution() const { return printer_.resolution(); }

    // Text at a point (its top left); text in a box, wrapped and aligned (Qt::Alignment), the
    // font's leading added between lines when asked.
    void drawText(const QPoint& at, const QString& text);
    void drawBoxText(const QRect& box, const QString& text, Qt::Alignment alignment, bool leading);
    void drawPicture(const QRect& box, const QImage& picture);
    // A text document laid out in an area of the page, on as many pages as it takes; text
    // without a colour of its own in the colour given.
    void drawDocument(const QRect& area, const QTextDocument& document, const QColor& textColor);

private:
    void flushPage();

    QPrinter printer_{QPrinter::ScreenResolution};
    std::unique_ptr<QPainter> painter_;
    std::shared_ptr<Surface> page_;
    int pageNumber_ = 0;
};

// What a print dialog object keeps: its printer and job, and its settings (texts in CP949).
struct PrintState {
    PrintJob job;
    std::string title; // the job's name
    int alignment = 0; // ㄴㅇ… of 상자글인쇄해
    bool leading = false;
};

} // namespace hanu::runtime::host
