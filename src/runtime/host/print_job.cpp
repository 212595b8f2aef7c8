/*
 * Drives one print job on a QPrinter, whose output goes to an installed printer or to a PDF file.
 * Each page is first drawn on a white in-memory canvas the size of the printable area, then
 * painted onto the printer as one image. begin opens the painter and the canvas; newPage and end
 * hand the canvas to the printer, newPage also clearing it for the next page, while abort drops
 * the page without drawing it. The draw methods paint on the canvas, so they need a running job,
 * and running() is just whether a painter exists.
 */
#include "runtime/host/print_job.h"

#include <QPrinterInfo>
#include <QAbstractTextDocumentLayout>
#include <QTextLayout>

namespace hanu::runtime::host {

PrintJob::PrintJob() {
    // With no printer installed, the job starts in PDF mode with no file name, which needsFile
    // reports so the caller can ask for one.
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer_.setOutputFormat(QPrinter::PdfFormat);
}

PrintJob::~PrintJob() {
    // A job still running when the object goes away is aborted, not ended, so its last page is not
    // printed.
    if (running())
        abort();
}

void PrintJob::toPdf(const QString& file) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(file);
}

bool PrintJob::needsFile() const {
    // True only in PDF mode without a file name; a named PDF file or a native printer needs
    // nothing more.
    return printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty();
}

QStringList PrintJob::printers() { return QPrinterInfo::availablePrinterNames(); }

int PrintJob::printerIndex() const {
    // Gives -1 in PDF mode, and also when the chosen printer is no longer installed, since indexOf
    // then finds nothing.
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        return -1;
    return static_cast<int>(printers().indexOf(printer_.printerName()));
}

bool PrintJob::selectPrinter(int index) {
    const QStringList names = printers();
    if (index < 0 || index >= names.size())
        return false;
    // The file name is cleared and the format set to native, so an earlier PDF choice no longer
    // applies.
    printer_.setOutputFileName({});
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(names[index]);
    return true;
}

// Measured at the printer's resolution, so the canvas and the printer's page share one pixel grid.
QSize PrintJob::pageSize() const { return printer_.pageLayout().paintRectPixels(printer_.resolution()).size(); }

bool PrintJob::begin(const QString& name) {
    // Calling begin on a running job succeeds without renaming it or clearing its page.
    if (running())
        return true;
    printer_.setDocName(name);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        // A refused begin drops the painter, so running() stays false and drawing calls are
        // refused.
        painter_.reset();
        return false;
    }
    page_ = std::make_shared<Surface>();
    page_->image = QImage(pageSize(), QImage::Format_ARGB32_Premultiplied);
    page_->image.fill(Qt::white);
    pageNumber_ = 1;
    return true;
}

void PrintJob::flushPage() {
    // The canvas is finished before its image is read and painted at the page's origin.
    page_->finish();
    painter_->drawImage(QPoint(0, 0), page_->image);
}

void PrintJob::newPage() {
    flushPage();
    // The printer moves to a new page only after the current canvas is drawn, then the canvas is
    // cleared to white for reuse.
    printer_.newPage();
    page_->image.fill(Qt::white);
    ++pageNumber_;
}

void PrintJob::end() {
    flushPage();
    painter_->end();
    painter_.reset();
    page_.reset();
    pageNumber_ = 0;
}

void PrintJob::abort() {
    page_->finish();
    // Unlike end, abort does not draw the canvas onto the printer.
    printer_.abort();
    painter_->end();
    painter_.reset();
    page_.reset();
    pageNumber_ = 0;
}

void PrintJob::drawText(const QPoint& at, const QString& text) {
    QPainter* painter = page_->painter();
    painter->setPen(page_->font.color);
    // The rectangle reaches a full page width and height from the point, and TextDontClip lets
    // text run past it, so the text is never wrapped at the page edge.
    painter->drawText(QRect(at, QSize(pageSize().width(), pageSize().height())), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                      text);
}

void PrintJob::drawBoxText(const QRect& box, const QString& text, Qt::Alignment alignment, bool leading) {
    QPainter* painter = page_->painter();
    painter->setPen(page_->font.color);
    QTextLayout layout(text, page_->font.font, painter->device());
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(leading);
        // Lines are as wide as the box and stacked from y 0; text that runs past the box's bottom
        // is cut off by the clip below.
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    painter->save();
    painter->setClipRect(box);
    layout.draw(painter, box.topLeft());
    painter->restore();
}

void PrintJob::drawDocument(const QRect& area, const QTextDocument& document, const QColor& textColor) {
    // The document is laid out on a copy, so the caller's page size and layout are untouched.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setDefaultFont(document.defaultFont());
    copy->setPageSize(area.size()); // laid out by the rich-text layout, whatever laid out the original
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, textColor);
    const int pages = copy->pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            newPage();
        QPainter* painter = page_->painter();
        painter->save();
        // Page p draws the document slice that starts at p times the area's height, shifted to the
        // area's top left; e.g. with a height of 500, page 2 shows y 1000 to 1500, after two new
        // pages.
        context.clip = QRectF(0, page * area.height(), area.width(), area.height());
        painter->translate(area.topLeft() - context.clip.topLeft());
        painter->setClipRect(context.clip);
        copy->documentLayout()->draw(painter, context);
        painter->restore();
    }
}

// The picture is scaled to fill the box.
void PrintJob::drawPicture(const QRect& box, const QImage& picture) { page_->painter()->drawImage(box, picture); }

} // namespace hanu::runtime::host
