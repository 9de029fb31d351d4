/*
 * Sets up the scroll area and the empty contents panel that frames share, and makes the base
 * ChargerRessource throw. Initialiser registers the text that the exception looks up.
 */
#include "ui/controls/XeFrame.h"

#include "framework/Traduction.h"

namespace zem {

namespace {

const Traduction::TTexte TextesXeFrame[] = {
    {"XeFrame_RS_SResNotFound", "Ressource %s non trouvée"},
};

}  // namespace

namespace XeFrame {

void Initialiser() { Traduction::AjouterTextes(TextesXeFrame); }

}  // namespace XeFrame

TXeCustomFrame::TXeCustomFrame(QWidget* parent) : QScrollArea(parent), contenu_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  // The scroll area takes ownership of the panel here, so it must not be deleted separately.
  setWidget(contenu_);
  setFocusPolicy(Qt::NoFocus);  // TabStop false
}

bool TXeCustomFrame::ChargerRessource() {
  throw EResNotFound(Traduction::TraduireFormat("XeFrame_RS_SResNotFound", NomClasse()));
}

TXeFrame::TXeFrame(QWidget* parent) : TXeCustomFrame(parent) {}

}  // namespace zem
