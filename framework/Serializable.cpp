/*
 * Runs writing and reading through the same four overridable steps in the same order, so a class
 * that overrides a writing step must consume exactly as much in its reading twin.
 */
#include "framework/Serializable.h"

namespace zem {

// NomClasse() is virtual: the name written is the derived class's where it overrides it.
void TCustomSerializable::EcrireEntete(IEcrivain* ecrivain, TObject* /*contexte*/) {
  if (ecrivain) ecrivain->EcrireTexte(NomClasse());
}

void TCustomSerializable::Ecrire(IEcrivain* ecrivain, TObject* contexte) {
  if (ecrivain == nullptr) return;
  EcrireEntete(ecrivain, contexte);
  EcrireDonnees(ecrivain, contexte);
  EcrireSuite(ecrivain, contexte);
  EcrireFin(ecrivain, contexte);
}

void TCustomSerializable::LireEntete(ILecteur* lecteur, TObject* /*contexte*/) {
  if (lecteur) lecteur->LireTexte();
}

void TCustomSerializable::Lire(ILecteur* lecteur, TObject* contexte) {
  if (lecteur == nullptr) return;
  LireEntete(lecteur, contexte);
  LireDonnees(lecteur, contexte);
  LireSuite(lecteur, contexte);
  LireFin(lecteur, contexte);
}

}  // namespace zem
