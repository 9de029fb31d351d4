/*
 * Describes the parent delegates' table to the shared table engine and wraps the operations on its
 * records. Description gives the file layouts, indexes, references and merge rules, and Unite
 * builds the table from it at first use. Records are prepared in Unite().Tampon(), and the
 * modifying functions act on the delegate that an earlier search or walk made current. One setting
 * of the base, read through GererEleves, decides whether a delegate must have a guardian or must
 * have none; the check, the merge and the copying of references all follow it.
 */
#include "model/councils/WinParentDEleveConseil.h"

#include <utility>

#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/NetBases.h"

namespace zem::WinParentDEleveConseil {

namespace {

using P = TParentDEleveConseil;

// Read at each call rather than kept, so the rule follows the base that is current at that moment.
bool GererEleves() { return WinPreference::InfosBaseCourante().GererEleves != 0; }

// The guardian's name as the delegate shows it: its name, a blank and its
// first names.
std::string NomDuResponsable(std::uint32_t responsable) {
  TResponsable r{};
  // Without a record the name is empty. The blank is added even when the first names are empty;
  // creation and refresh both build the name here, so the two agree.
  if (!WinResponsable::Unite().CopierArticle(responsable, &r)) return std::string();
  std::string nom = r.Nom.str();
  nom += ' ';
  nom += r.Prenoms.str();
  return nom;
}

// Whether the base's management of its students and the delegate's guardian
// agree: every delegate a guardian when the students are managed, none
// otherwise.
bool ResponsableConforme(const P& p) {
  // A guardian number that leads to no record fails as 0 does.
  if (GererEleves()) return p.Responsable != 0 && WinResponsable::ExisteResponsable(p.Responsable);
  return p.Responsable == 0;
}

bool VerifierAutres(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroResponsable incorrect pour le parentDEleveConseil ", {0},
      [] { return ResponsableConforme(*Unite().Tampon()); },
      [] {
        // Without the students' management a guardian is simply dropped; with
        // it a delegate without its guardian cannot be mended.
        if (!GererEleves()) ModifierResponsableParentCourant(0);
      },
      corriger, signaler);
}

bool IndisponibleDansLaSessionCourante() {
  const std::uint32_t session = WinSessionConseil::SessionConseilCourante();
  // The action answers true to stop at the first range, as one is enough. Only the current session
  // counts: with none, the delegate is not reported as unavailable.
  return session != 0 &&
         WinIndisponibiliteParticipantConseil::ParcourirIndisponibilitesDuParticipantDansSession(
             WinParticipantConseil::GenreParent, Unite().NumeroCourant(), session,
             [] { return true; });
}

// A merged delegate follows the target base's management of its students:
// without it no guardian; with it a guardian, else the delegate is left out.
std::uint32_t PlacerPourFusion(std::uint32_t, const TContexteFusion&) {
  // The guardian is settled before the insertion because it is part of the key. If the insertion
  // is refused, the delegate already holding the same name and guardian is looked up and its
  // number answered, so the two become one; 0 leaves the delegate out.
  P& p = *Unite().Tampon();
  if (!GererEleves())
    p.Responsable = 0;
  else if (p.Responsable == 0)
    return 0;
  if (InsererParentDEleveConseilCourant()) return Unite().NumeroCourant();
  return Unite().ChercherExact(IndexNomResponsable) ? Unite().NumeroCourant() : 0;
}

TDescriptionTable Description() {
  TDescripteur<P> t(NomTable, CodeTable, "ParentDEleveConseil", "ParentDEleveConseil",
                    "le parentDEleveConseil");
  t.Modificateur(ChampCivilite, &P::Civilite)
      .Modificateur(ChampNom, &P::Nom)
      .Modificateur(ChampResponsable, &P::Responsable, TOptionsModificateur{.Mot = "RESPONSABLE"});
  t.MotsCommandes("PARENTSDELEVECONSEIL", WinTraitement::TGenreMot::Masculin);
  t.Reference(&P::Civilite, "NumeroCivilite", "CIVILITE",
              {.Champ = ChampCivilite, .ChampsDescription = {}});
  // Checked by VerifierAutres, as the base's management of students decides.
  t.Reference(&P::Responsable, "NumeroResponsable", "RESPONSABLE",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampResponsable,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = WinResponsable::BitParentDEleveConseil,
               .SansCopieSelon = [](const TContexteFusion&) {
                 return GererEleves() ? TCopieAbsente::Refuser : TCopieAbsente::Vider;
               }});
  // Byte 39 only fills the gap after the name, so that the guardian falls on a multiple of 4.
  t.Disposition(TailleFichier)
      .Champ(&P::Ident, 0)
      .Champ(&P::Civilite, 4)
      .Champ(&P::Nom, 8)
      .Zeros(39, 1)
      .Champ(&P::Responsable, 40);
  // Neither old layout holds a guardian, so it is read as 0, the value required when students are
  // not managed.
  t.Disposition(TailleFichierAvant11_0_5, AvantVersion(11, 0, 5, 0))
      .Champ(&P::Ident, 0)
      .Champ(&P::Civilite, 4)
      .Champ(&P::Nom, 8, 20)
      .Constante(&P::Responsable, 0);
  t.Disposition(TailleFichierAvant12, AvantVersion(12))
      .Champ(&P::Ident, 0)
      .Champ(&P::Civilite, 4)
      .Champ(&P::Nom, 8)
      .Zeros(39, 1)
      .Constante(&P::Responsable, 0);
  // Name and guardian together make the key: namesakes can coexist if their guardians differ. The
  // second index is not unique, as one guardian may stand behind several delegates.
  t.Index(IndexNomResponsable, true)
      .Segment(&P::Nom, Comparai::ComparaisonString)
      .Segment(&P::Responsable, Comparai::ComparaisonCardinaux);
  t.Index(IndexResponsable, false).Segment(&P::Responsable, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "Civilite", &P::Civilite)
      .Decrire(4, "Nom", &P::Nom)
      .Decrire(5, "Responsable", &P::Responsable);
  // 4 is the number under which Nom is described just above; the two must change together.
  t.D.ChampsLibelle = {4};
  // A new delegate starts with the default civility, which the creating functions replace only
  // when they are given another.
  t.D.Initialiser = [](void* a) {
    static_cast<P*>(a)->Civilite = WinCivilite::NumeroCiviliteParDefaut();
  };
  t.D.VerifierAutres = &VerifierAutres;
  t.D.Utilisations = {{BitIndisponibilites, &IndisponibleDansLaSessionCourante}};
  t.D.PlacerPourFusion = &PlacerPourFusion;
  // A deleted delegate's convocations, then its unavailabilities in every
  // session, go with it.
  t.Cascade("CONVOCATIONCONSEIL.NumeroParticipant")
      .Cascade("INDISPONIBILITEPARTICIPANTCONSEIL.NumeroParticipant");
  return std::move(t).Description();
}

}  // namespace

// Built at the first call, so code running during the start of the program can use the table
// whatever the order in which files are initialised.
TTableDe<TParentDEleveConseil>& Unite() {
  static TTableDe<TParentDEleveConseil> unite(Description());
  return unite;
}

bool CreerParentDEleveConseil(std::string_view nom) {
  return Unite().Creer([&](void* a) { static_cast<P*>(a)->Nom = nom; });
}

bool CreerParentDEleveConseilDeResponsable(std::uint32_t responsable) {
  TResponsable r{};
  if (responsable == 0 || !WinResponsable::Unite().CopierArticle(responsable, &r)) return false;
  P& p = *Unite().Tampon();
  // Resets the buffer, so it must come before the fields are filled. The guardian's civility
  // replaces the default only when it has one.
  InitialiserParentDEleveConseil(p);
  p.Responsable = responsable;
  p.Nom = NomDuResponsable(responsable);
  if (r.Civilite != 0) p.Civilite = r.Civilite;
  return InsererParentDEleveConseilCourant();
}

// Both parts of the key are needed: a guardian of 0 finds the delegate of that name without a
// guardian.
bool ChercherParentDEleveConseil(std::string_view nom, std::uint32_t responsable) {
  return Unite().AllerALaCle(IndexNomResponsable, [&](P& p) {
    p.Nom = nom;
    p.Responsable = responsable;
  });
}

bool ChercherParentDeResponsable(std::uint32_t responsable) {
  // 0 is refused first: delegates without a guardian share that key, and the search could stop on
  // one of them.
  return responsable != 0 && Unite().AllerALaCle(IndexResponsable, &P::Responsable, responsable);
}

void MettreAJourNomParentDepuisResponsable() {
  const std::uint32_t responsable = ResponsableParentDEleveConseilCourant();
  // A delegate without a guardian keeps the name it was given.
  if (responsable != 0) ModifierNomParentCourant(NomDuResponsable(responsable));
}

bool ModifierCiviliteParentCourant(std::uint32_t civilite) {
  return Unite().ModifierCourant(
      ChampCivilite,
      [&](const void*) { return civilite == 0 || WinCivilite::ExisteCivilite(civilite); },
      [&](void* a) { static_cast<P*>(a)->Civilite = civilite; });
}

bool ModifierNomParentCourant(std::string_view nom) {
  return Unite().ModifierCourant(ChampNom, {}, [&](void* a) { static_cast<P*>(a)->Nom = nom; });
}

bool ModifierResponsableParentCourant(std::uint32_t responsable) {
  return Unite().ModifierCourant(
      ChampResponsable,
      [&](const void*) {
        return responsable == 0 || WinResponsable::ExisteResponsable(responsable);
      },
      [&](void* a) { static_cast<P*>(a)->Responsable = responsable; });
}

bool ParcourirParentsDeResponsable(std::uint32_t responsable,
                                   const std::function<bool()>& action) {
  // The first function sets the key to start from, the second ends the walk once the guardian
  // differs. A guardian of 0 walks the delegates that have none.
  return Unite().ParcourirLaCle(
      IndexResponsable, [&](P& p) { p.Responsable = responsable; },
      [&](const P& p) { return p.Responsable == responsable; }, action);
}

bool ParcourirParentsDuResponsableCourant(const std::function<bool()>& action) {
  // The table is found by its name; without it, or without a current guardian, the answer is false
  // and the action is not called.
  const TUniteTable* responsables = UniteTable::Trouver("RESPONSABLE");
  return responsables && responsables->NumeroCourant() != 0 &&
         ParcourirParentsDeResponsable(responsables->NumeroCourant(), action);
}

bool EstParentUtilise() {
  // Two uses are asked for, convocations and unavailabilities. The second goes through
  // IndisponibleDansLaSessionCourante, so ranges in other sessions do not count.
  return UtilisationsParentDEleveConseilCourant((1u << BitConvocations) |
                                                (1u << BitIndisponibilites)) != 0;
}

bool SupprimerParentCourant(bool forcer) { return SupprimerParentDEleveConseilCourant(forcer); }

std::uint32_t NombreDeParentsDEleveConseilReels() {
  std::uint32_t n = 0;
  TGardePosition garde(Unite());
  ParcourirParentsDEleveConseil(0, [&] {
    // Default delegates are left out of the count; the action then answers false so that the walk
    // goes on to the end.
    if (!EstParentDEleveConseilParDefaut()) ++n;
    return false;
  });
  return n;
}

void DetacherTousLesParents() {
  TGardePosition garde(Unite());
  ParcourirParentsDEleveConseil(0, [] {
    // The test spares a write for delegates that have no guardian already.
    if (Unite().Tampon()->Responsable != 0) ModifierResponsableParentCourant(0);
    return false;
  });
}

void SupprimerTousLesParents() {
  {
    // The deletions share one command and one modification, both closed at the end of this block,
    // before the default delegates are created again.
    WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
    NetBases::DebutModification(1, 1);
    ParcourirParentsDEleveConseil(0, [] {
      SupprimerParentDEleveConseilCourant(false);
      return false;
    });
    NetBases::FinModification(0);
  }
  CreerParentsDEleveConseilParDefaut();
}

std::string CiviliteParentEnTexte() {
  // Without an open table or a current delegate the text is empty and the buffer is not read.
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return std::string();
  return WinCivilite::LibelleCivilite(CiviliteParentDEleveConseilCourant());
}

std::string NomParentEnTexte() { return NomParentDEleveConseilCourant(); }

std::uint32_t CreerParentAncien(std::string_view nom, std::uint32_t civilite, bool homonyme) {
  P& p = *Unite().Tampon();
  InitialiserParentDEleveConseil(p);
  p.Nom = nom;
  if (civilite != 0) p.Civilite = civilite;
  // The search runs only after a refused insertion, and only if a namesake is accepted. It looks
  // for guardian 0 and makes the delegate found current, so the number answered is either the new
  // delegate's or the namesake's.
  if (InsererParentDEleveConseilCourant() || (homonyme && ChercherParentDEleveConseil(nom, 0)))
    return Unite().NumeroCourant();
  return 0;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinParentDEleveConseil
