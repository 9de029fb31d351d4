/*
 * Creates a label or a gauge as a Qt child of the given parent, which then owns it and deletes it.
 */
#include "ui/skin/ElementsAssistant.h"

#include <QLabel>
#include <QLayout>

#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem::ElementsAssistant {

QLabel* Etiquette(QWidget* parent, const char* nom, const std::string& texte) {
  auto* l = new QLabel(VersQString(texte), parent);
  l->setObjectName(VersQString(nom));
  l->setWordWrap(true);
  // Without a layout the label still belongs to the parent, but the caller has to place it.
  if (parent->layout()) parent->layout()->addWidget(l);
  return l;
}

TXebsSkinGauge* Jauge(QWidget* parent, const char* nom) {
  auto* j = new TXebsSkinGauge(parent);
  j->setObjectName(VersQString(nom));
  j->SetMinValue(0);
  j->SetMaxValue(100);
  j->setMinimumHeight(16);
  if (parent->layout()) parent->layout()->addWidget(j);
  return j;
}

}  // namespace zem::ElementsAssistant
