/*
 * Describes the delegates table to the generic table layer and wraps that layer's creation,
 * search, modification and walks for one record type. Description() states layouts, indexes,
 * references and cascades, and the routines then work through the one table object that Unite()
 * returns. Those named Courant act on the current record, so the table must be positioned first.
 * Old-format delegates arrive in two steps: CreerEleveConseilAncien stores the old student number
 * untouched, and CorrigerElevesConseilAncienFormat translates it after the students are read.
 */
#include "model/councils/WinEleveConseil.h"

#include <utility>
#include <vector>

#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/NetBases.h"
#include "store/Xi.h"

namespace zem::WinEleveConseil {

namespace {

using E = TEleveConseil;
constexpr const char* NomTableClasses = "CLASSE";
constexpr const char* NomTableEleves = "ELEVE";

// The action answers true at once, so the walk stops at the first unavailability and its result
// tells whether there is one. A current session of 0 answers false without a search.
bool IndisponibleDansLaSessionCourante() {
  const std::uint32_t session = WinSessionConseil::SessionConseilCourante();
  return session != 0 &&
         WinIndisponibiliteParticipantConseil::ParcourirIndisponibilitesDuParticipantDansSession(
             WinParticipantConseil::GenreEleve, Unite().NumeroCourant(), session,
             [] { return true; });
}

TDescriptionTable Description() {
  TDescripteur<E> t(NomTable, CodeTable, "EleveConseil", "EleveConseil", "l' eleveConseil");
  t.Modificateur(ChampNom, &E::Nom).Modificateur(ChampClasse, &E::Classe).Modificateur(ChampEleve, &E::Eleve);
  t.MotsCommandes("ELEVESCONSEIL", WinTraitement::TGenreMot::Masculin);
  // A deleted student unties its delegates; a deleted class takes its
  // delegates with it.
  t.Reference(&E::Eleve, "NumeroEleve", NomTableEleves,
              {.PeutEtreVide = true, .Champ = ChampEleve, .Suppression = TSuppression::Vider});
  t.Reference(&E::Classe, "NumeroClasse", NomTableClasses,
              {.SansParDefaut = true, .Suppression = TSuppression::Supprimer});
  // Nom fills 1 + 30 bytes from 4, ending at 34; the zero byte at 35 brings Eleve to 36, and
  // Classe at 40 ends the record at 44.
  t.Disposition(TailleFichier)
      .Champ(&E::Ident, 0)
      .Champ(&E::Nom, 4)
      .Zeros(35, 1)
      .Champ(&E::Eleve, 36)
      .Champ(&E::Classe, 40);
  // The 20 is the name's size in the old file, length byte included: 4 + 20 = 24, where Eleve
  // begins.
  t.Disposition(TailleFichierAvant11_0_5, AvantVersion(11, 0, 5, 0))
      .Champ(&E::Ident, 0)
      .Champ(&E::Nom, 4, 20)
      .Champ(&E::Eleve, 24)
      .Champ(&E::Classe, 28);
  // Being unique, this index is what refuses a second delegate of the same name in a class.
  t.Index(IndexClasseNom, true)
      .Segment(&E::Classe, Comparai::ComparaisonCardinaux)
      .Segment(&E::Nom, Comparai::ComparaisonString);
  t.Index(IndexNom, false).Segment(&E::Nom, Comparai::ComparaisonString);
  t.Index(IndexEleve, false).Segment(&E::Eleve, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "Nom", &E::Nom).Decrire(4, "Eleve", &E::Eleve).Decrire(5, "Classe", &E::Classe);
  t.D.ChampsLibelle = {3};
  t.D.Utilisations = {{BitIndisponibilites, &IndisponibleDansLaSessionCourante}};
  // A deleted delegate's convocations, then its unavailabilities in every
  // session, go with it.
  t.Cascade("CONVOCATIONCONSEIL.NumeroParticipant")
      .Cascade("INDISPONIBILITEPARTICIPANTCONSEIL.NumeroParticipant");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TEleveConseil>& Unite() {
  static TTableDe<TEleveConseil> unite(Description());
  return unite;
}

bool CreerEleveConseil(std::string_view nom, std::uint32_t classe) {
  if (classe == 0 || !UniteTable::ExisteDans(NomTableClasses, classe) ||
      classe == UniteTable::NumeroParDefautDe(NomTableClasses)) {
    // A refused creation still opens its command: Code(1, 0) is 0x80240100, the table code 0x24
    // followed by 1 and 0.
    WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
    return false;
  }
  return Unite().Creer([&](void* a) {
    E& e = *static_cast<E*>(a);
    e.Nom = nom;
    e.Classe = classe;
  });
}

bool ChercherEleveConseil(std::uint32_t classe, std::string_view nom) {
  return Unite().AllerALaCle(IndexClasseNom, [&](E& e) {
    e.Classe = classe;
    e.Nom = nom;
  });
}

bool ChercherEleveConseilDEleve(std::uint32_t eleve) {
  // Untied delegates hold 0 in Eleve, so a search for 0 would find one of them.
  if (eleve == 0) return false;
  const std::vector<std::uint32_t> n = Unite().NumerosDeLaCle(
      IndexEleve, [&](E& e) { e.Eleve = eleve; }, [&](const E& e) { return e.Eleve == eleve; });
  return !n.empty() && Unite().AllerA(n.front());
}

bool ModifierNomEleveConseilCourant(std::string_view nom) {
  return Unite().ModifierCourant(ChampNom, {}, [&](void* a) { static_cast<E*>(a)->Nom = nom; });
}

bool ModifierEleveEleveConseilCourant(std::uint32_t eleve) {
  return Unite().ModifierCourant(
      ChampEleve,
      [&](const void*) { return eleve == 0 || UniteTable::ExisteDans(NomTableEleves, eleve); },
      [&](void* a) { static_cast<E*>(a)->Eleve = eleve; });
}

// Applies the same three conditions on the class as CreerEleveConseil; the two must stay in step.
bool ModifierClasseEleveConseilCourant(std::uint32_t classe) {
  return Unite().ModifierCourant(
      ChampClasse,
      [&](const void*) {
        return classe != 0 && UniteTable::ExisteDans(NomTableClasses, classe) &&
               classe != UniteTable::NumeroParDefautDe(NomTableClasses);
      },
      [&](void* a) { static_cast<E*>(a)->Classe = classe; });
}

// The result of the change is dropped: a walk goes on while its action answers false, so one
// failure does not stop the others.
bool RetablirEleveEleveConseilCourant() {
  ModifierEleveEleveConseilCourant(0);
  return false;
}

// Only the first segment of the key is filled in, and the second function keeps the walk within
// the class.
bool ParcourirElevesConseilDeClasse(std::uint32_t classe, const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexClasseNom, [&](E& e) { e.Classe = classe; },
      [&](const E& e) { return e.Classe == classe; }, action);
}

bool ParcourirElevesConseilDEleve(std::uint32_t eleve, const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexEleve, [&](E& e) { e.Eleve = eleve; }, [&](const E& e) { return e.Eleve == eleve; },
      action);
}

namespace {

// A table that is not found gives 0, which both callers below take as nothing to walk.
std::uint32_t CourantDe(const char* table) {
  const TUniteTable* u = UniteTable::Trouver(table);
  return u ? u->NumeroCourant() : 0;
}

}  // namespace

bool ParcourirElevesConseilDeLaClasseCourante(const std::function<bool()>& action) {
  const std::uint32_t classe = CourantDe(NomTableClasses);
  return classe != 0 && ParcourirElevesConseilDeClasse(classe, action);
}

bool ParcourirElevesConseilDeLEleveCourant(const std::function<bool()>& action) {
  const std::uint32_t eleve = CourantDe(NomTableEleves);
  return eleve != 0 && ParcourirElevesConseilDEleve(eleve, action);
}

bool EleveAUneParticipation(std::uint32_t eleve) {
  if (eleve == 0) return false;
  TGardePosition garde(Unite());
  return ParcourirElevesConseilDEleve(eleve, [] { return true; });
}

std::uint32_t NombreDElevesConseilReels() {
  std::uint32_t n = 0;
  // The walk changes the current record; the guard gives the caller's position back on leaving.
  TGardePosition garde(Unite());
  ParcourirElevesConseil(0, [&] {
    if (!EstEleveConseilParDefaut()) ++n;
    return false;
  });
  return n;
}

void DetacherTousLesElevesConseil() {
  TGardePosition garde(Unite());
  ParcourirElevesConseil(0, [] {
    if (Unite().Tampon()->Eleve != 0) ModifierEleveEleveConseilCourant(0);
    return false;
  });
}

bool EstEleveConseilUtilise() {
  // The bit constants are positions, not masks: 1 and 2 give 2 + 4 = 6.
  return UtilisationsEleveConseilCourant((1u << BitConvocations) | (1u << BitIndisponibilites)) !=
         0;
}

// The inner block closes the deletion command and its modification before the default records are
// created, so their creation is not part of either.
void SupprimerTousLesElevesConseil() {
  {
    WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
    NetBases::DebutModification(1, 1);
    ParcourirElevesConseil(0, [] {
      SupprimerEleveConseilCourant(false);
      return false;
    });
    NetBases::FinModification(0);
  }
  CreerElevesConseilParDefaut();
}

std::string NomEleveConseilEnTexte() { return NomEleveConseilCourant(); }

// TraduireReference writes the new number into its argument; here that is the by-value parameter,
// so the caller keeps the old number.
bool ClasseAncienneTraduite(std::uint32_t classeAncienne) {
  TUniteTable* classes = UniteTable::Trouver(NomTableClasses);
  return classes && classeAncienne != 0 &&
         WinTranslation::TraduireReference(classeAncienne, classes->Handle());
}

std::uint32_t CreerEleveConseilAncien(std::string_view nom, std::uint32_t classeAncienne,
                                      std::uint32_t eleveAncien, bool homonyme) {
  TUniteTable* classes = UniteTable::Trouver(NomTableClasses);
  std::uint32_t classe = classeAncienne;
  if (!classes || classe == 0 || !WinTranslation::TraduireReference(classe, classes->Handle()))
    return 0;
  E& e = *Unite().Tampon();
  // Must come before the fields are set, since it fills the same buffer.
  InitialiserEleveConseil(e);
  e.Nom = nom;
  e.Classe = classe;
  // The old file's student rank, translated once the students are read.
  e.Eleve = eleveAncien;
  // When the insertion fails and homonyme is true, the delegate of that name already in the class
  // is used instead: its number is returned and its own student is left as it was.
  if (InsererEleveConseilCourant() || (homonyme && ChercherEleveConseil(classe, nom)))
    return Unite().NumeroCourant();
  return 0;
}

// To be run once per file read: a second pass would take numbers already translated for old ones.
void CorrigerElevesConseilAncienFormat() {
  TUniteTable* eleves = UniteTable::Trouver(NomTableEleves);
  if (!eleves || !Unite().Handle()) return;
  ParcourirElevesConseil(0, [&] {
    E& e = *Unite().Tampon();
    std::uint32_t eleve = e.Eleve;
    if (eleve == 0) return false;
    if (!WinTranslation::TraduireReference(eleve, eleves->Handle())) eleve = 0;
    e.Eleve = eleve;
    // Writes the buffer back directly, without the command and the student check of
    // ModifierEleveEleveConseilCourant.
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinEleveConseil
