/*
 * Keeps the table that links GEP subjects to GEP formations, one record per subject, formation and
 * election modality, with four durations. Description() declares the current layout, two older
 * ones and two indexes, one for each direction of walking. Unite() builds the table object on its
 * first call and the other routines share it, along with its current position. Walks make a link
 * and its far side current and then run the action, which returns true to stop. The walk from a
 * subject of the base first gathers its GEP subjects, then walks the formations of each.
 */
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"

#include <utility>
#include <vector>

#include "exchange/gep/tables/WinMEFGEP.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/Traces.h"

namespace zem::WinRelationMatiereMEFGEP {

namespace {

using R = TRelationMatiereMEFGEP;

// The text starts empty and the answer of NomModaliteDElection is not used, so whatever that call
// leaves in it is returned.
std::string TexteModalite(std::uint8_t modalite) {
  std::string texte;
  WinParametre::NomModaliteDElection(modalite, false, texte);
  return texte;
}

// An old file's modality beyond those GEP knows is none.
bool ModaliteConnue(const std::uint8_t*, R& r) {
  // 5 is kept, while 6 or 200 becomes 0. The record itself is never turned down here, and only the
  // two old layouts run this step.
  if (r.ModaliteDElection > 5) r.ModaliteDElection = 0;
  return true;
}

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONMATIEREMEFGEP", CodeTable, "RelationMatiereMEFGEP",
                    "RelationMatiereMEFGEP", "la relationMatiereMEFGEP");
  t.TableGEP();
  // MEFGEP and ModaliteDElection get no modifier, though both are part of the unique key.
  t.Modificateur(ChampMatiereGEP, &R::MatiereGEP)
      .Modificateur(ChampDureeService, &R::DureeService)
      .Modificateur(ChampDureeMinimum, &R::DureeMinimum)
      .Modificateur(ChampDureeMaximum, &R::DureeMaximum)
      .Modificateur(ChampDureeDedoublee, &R::DureeDedoublee);
  // A link has nothing to fall back on: a wrong one is deleted, and so are
  // the links of a GEP subject or a formation that goes.
  t.Reference(&R::MatiereGEP, "NumeroMatiere", "MATIEREGEP",
              {.Champ = ChampMatiereGEP,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinMatiereGEP::DecrireMatricule, WinMatiereGEP::DecrireCode,
                                     WinMatiereGEP::DecrireLibelle,
                                     WinMatiereGEP::DecrireLibelleLong}});
  t.Reference(&R::MEFGEP, "NumeroMEF", "MEFGEP",
              {.Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinMEFGEP::DecrireMatricule, WinMEFGEP::DecrireCode,
                                     WinMEFGEP::DecrireLibelle, WinMEFGEP::DecrireLibelleLong}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::MatiereGEP, 4)
      .Champ(&R::MEFGEP, 8)
      .Champ(&R::DureeService, 12)
      .Champ(&R::DureeMinimum, 16)
      .Champ(&R::DureeMaximum, 20)
      .Champ(&R::DureeDedoublee, 24)
      .Champ(&R::ModaliteDElection, 28)
      .Zeros(29, 3);
  // The 9 bytes are two 4-byte places and the modality, with no durations. A version 5 file is
  // below both this bound of 7 and the bound of 10 that follows, so the narrower layout is
  // declared first.
  t.DispositionAncienFormat(9, AvantVersion(7))
      .Correspondance(&R::MatiereGEP, 0, TCopieAbsente::Refuser)
      .Correspondance(&R::MEFGEP, 4, TCopieAbsente::Refuser)
      .Champ(&R::ModaliteDElection, 8)
      .ApresDecodage(&ModaliteConnue);
  // The decoded fields end at byte 25; the last three bytes of the 28 are not read.
  t.DispositionAncienFormat(28, AvantVersion(10))
      .Correspondance(&R::MatiereGEP, 0, TCopieAbsente::Refuser)
      .Correspondance(&R::MEFGEP, 4, TCopieAbsente::Refuser)
      .Champ(&R::DureeService, 8)
      .Champ(&R::DureeMinimum, 12)
      .Champ(&R::DureeMaximum, 16)
      .Champ(&R::DureeDedoublee, 20)
      .Champ(&R::ModaliteDElection, 24)
      .ApresDecodage(&ModaliteConnue);
  // The modality belongs to the key, so one subject may be linked twice to the same formation:
  // (12, 5, 0) and (12, 5, 1) are two links. It is a single byte, hence a different comparison
  // from the two numbers before it.
  t.Index(IndexMatiereGEP, true)
      .Segment(&R::MatiereGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::MEFGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::ModaliteDElection, Comparai::ComparaisonCaracteres);
  // Not unique, since a formation has many subjects. ParcourirMatieresGEPDeMEFGEP depends on it to
  // find the links of one formation together.
  t.Index(IndexMEFGEP, false).Segment(&R::MEFGEP, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireMatiereGEP, "MatiereGEP", &R::MatiereGEP)
      .Decrire(DecrireMEFGEP, "MEFGEP", &R::MEFGEP)
      .Decrire(DecrireDureeService, "DureeService", &R::DureeService)
      .Decrire(DecrireDureeMinimum, "DureeMinimum", &R::DureeMinimum)
      .Decrire(DecrireDureeMaximum, "DureeMaximum", &R::DureeMaximum)
      .Decrire(DecrireDureeDedoublee, "DureeDedoublee", &R::DureeDedoublee)
      .DecrireTexte(DecrireModaliteDElection, "ModaliteDElection",
                    [](const R& r) { return TexteModalite(r.ModaliteDElection); });
  return std::move(t).Description();
}

}  // namespace

// The static is built on the first call and lives until the program ends, so every caller works on
// the same table and the same current record. A routine that moves it moves it for all of them.
TTableDe<TRelationMatiereMEFGEP>& Unite() {
  static TTableDe<TRelationMatiereMEFGEP> unite(Description());
  return unite;
}

bool AllerALaRelationMatiereMEFGEP(std::uint32_t matiereGEP, std::uint32_t mefGEP,
                                   std::uint8_t modalite) {
  return Unite().AllerALaCle(IndexMatiereGEP, [&](R& r) {
    r.MatiereGEP = matiereGEP;
    r.MEFGEP = mefGEP;
    r.ModaliteDElection = modalite;
  });
}

bool CreerRelationMatiereMEFGEP(std::uint32_t matiereGEP, std::uint32_t mefGEP,
                                std::uint8_t modalite) {
  // Both sides must exist before anything is written. The modality is stored as given, without the
  // bound of 5 put on old files, and the durations are not set here.
  if (!WinMatiereGEP::ExisteMatiereGEP(matiereGEP) || !WinMEFGEP::ExisteMEFGEP(mefGEP))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.MatiereGEP = matiereGEP;
    r.MEFGEP = mefGEP;
    r.ModaliteDElection = modalite;
  });
}

// Counts links, not subjects: a GEP subject of the establishment taught in three formations adds
// 3. The scan reads through a view and its own cursor instead of moving from record to record with
// AllerA.
std::uint32_t NombreDeRelationsMatiereMEFGEPDEtablissement(std::uint32_t etablissement) {
  std::uint32_t n = 0;
  const TVueTable<R> vue = Unite().Vue();
  for (TCurseurTable<R> c = vue.Curseur(0); c.Suivant();)
    if (WinMatiereGEP::EstMatiereGEPDEtablissement(c->MatiereGEP, etablissement)) ++n;
  return n;
}

bool ParcourirMatieresGEPDeMEFGEP(std::uint32_t mefGEP, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexMEFGEP, &R::MEFGEP, mefGEP, WinMatiereGEP::Unite(),
                                &R::MatiereGEP, action);
}

bool ParcourirMatieresGEPDeMEFGEPCourant(const std::function<bool()>& action) {
  return ParcourirMatieresGEPDeMEFGEP(WinMEFGEP::Unite().NumeroCourant(), action);
}

// Goes link by link, so a formation linked under two modalities comes twice, each time with its
// own link current.
bool ParcourirMEFGEPDeMatiereGEP(std::uint32_t matiereGEP, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexMatiereGEP, &R::MatiereGEP, matiereGEP, WinMEFGEP::Unite(),
                                &R::MEFGEP, action);
}

bool ParcourirMEFGEPDeMatiereGEPCourante(const std::function<bool()>& action) {
  return ParcourirMEFGEPDeMatiereGEP(WinMatiereGEP::Unite().NumeroCourant(), action);
}

bool ParcourirMEFGEPDeMatiereCourante(const std::function<bool()>& action) {
  TListeNumeros matieresGEP;
  Traces::InitialiserListe(matieresGEP);
  // The helper serves as the walk's action, and its answer is passed on as the signal to stop or
  // continue.
  WinRelationMatiereMatiereGEP::ParcourirRelationsDeMatiereCourante([&matieresGEP] {
    return WinRelationMatiereMatiereGEP::AjouterMatiereGEPCouranteParAction(matieresGEP);
  });
  // The numbers are copied and the list freed before any action runs, so the list is released
  // whether or not an action stops the walk.
  const std::vector<std::uint32_t> numeros(matieresGEP.Elements,
                                           matieresGEP.Elements + matieresGEP.Nombre);
  Traces::LibererListe(matieresGEP);
  bool resultat = false;
  // The first walk that an action stops ends the others too, and its true is handed back. A
  // formation linked to two of these GEP subjects is visited once for each.
  for (const std::uint32_t n : numeros)
    if ((resultat = ParcourirMEFGEPDeMatiereGEP(n, action))) break;
  return resultat;
}

// The false lets the walk go on to the next link; the list grows by one number at each call.
bool AjouterRelationCouranteALaListe(TListeNumeros& liste) {
  Unite().AjouterCourantALaListe(liste);
  return false;
}

bool SupprimerRelationCouranteParAction() {
  SupprimerRelationMatiereMEFGEPCourante(false);
  return false;
}

std::string TexteModaliteDElectionRelationCourante() {
  // With no current link the buffer is not read and the text is empty.
  if (Unite().NumeroCourant() == 0) return std::string();
  return TexteModalite(Unite().Tampon()->ModaliteDElection);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationMatiereMEFGEP
