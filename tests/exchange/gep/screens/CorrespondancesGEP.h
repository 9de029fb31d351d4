/*
 * Gives the correspondence tests a display that records its refreshes and two fixtures, the second
 * adding linked classes and a composed GEP group to the first. The makers fill a table's shared
 * buffer, insert it and return the new current record's number, or 0 on failure, so a call also
 * moves that table's current record. The linking helpers go to an existing record first, because
 * the functions they call act on the current one. Global state changed for a test is put back by
 * the display's destructor and by each TearDown.
 */
#pragma once
// The small school of the tables' tests with an establishment's imported
// records: a GEP subject, a division and a modality made at the start, and
// the makers of the other imported records the correspondence tests use.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/ArrayOfCardinal.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinClasse.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "features/services/WinServi.h"
#include "ui/courses/WinEdite.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/lists/WinResso.h"
#include "store/Xi.h"

namespace zem::tests::wingep {

// The list and the form of the current display, noting each refresh ("the
// list's option/the list mode in force during it", or "fiche" and the
// display mode), while they are the current display's (the display before
// given back at the end).
class AffichageQuiCompte : public IAffichageListe {
 public:
  // The form keeps a reference to Actualisations, which is declared before it and so already
  // exists here. The display in force is saved before this one replaces it.
  AffichageQuiCompte() : fiche_(Actualisations), avant_(WinAffichage::CompositionCourante()) {
    // The empty deleter keeps the shared pointer from owning this object, which a test declares as
    // a local variable; the default one would call delete on it.
    composition_.Liste = std::shared_ptr<IAffichageListe>(this, [](IAffichageListe*) {});
    composition_.Fiche = &fiche_;
    WinAffichage::DefinirCompositionCourante(&composition_);
  }
  // Displays must end in the reverse order of their creation, or an older one would be put back
  // over a newer one.
  ~AffichageQuiCompte() override { WinAffichage::DefinirCompositionCourante(avant_); }
  // A copy would still point at the first object's list and form through its composition, so
  // copying is barred.
  AffichageQuiCompte(const AffichageQuiCompte&) = delete;
  AffichageQuiCompte& operator=(const AffichageQuiCompte&) = delete;

  // "option/mode" of each refresh.
  std::vector<std::string> Actualisations;

  void Afficher(QWidget*, std::uint16_t) override {}
  TXeSkinListe* RecupereListe() override { return nullptr; }
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage&, TRectAffichage&) override {}
  void RecupereSelection(TListeNumeros&) override {}
  void AppliquerSelection(const TListeNumeros&) override {}
  // Answers that no resource was found and leaves the four output numbers untouched.
  bool RecupereRessource(std::uint32_t, std::uint32_t&, std::uint32_t&, std::uint32_t&,
                         std::uint32_t&) override {
    return false;
  }
  void Actualiser(std::uint8_t option) override {
    // The mode is read at the moment of the call, so a caller that changes it around the refresh
    // is seen doing so. Option 1 in list mode 1 gives "1/1".
    Actualisations.push_back(std::to_string(option) + "/" + std::to_string(WinAffichage::ModeListe));
  }
  void Masquer() override {}
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches, std::int32_t& selectionnes) override {
    total = affiches = selectionnes = 0;
  }
  std::int32_t RemplirAvecTout(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecSelection(TArrayOfCardinal&) override { return 0; }
  void MettreAJourBoutonComposantes() override {}

 private:
  class Fiche : public IFicheAffichage {
   public:
    explicit Fiche(std::vector<std::string>& notes) : notes_(notes) {}
    const char* ClasseFiche() const override { return "Fiche"; }
    void DefinirEmplacement(const TypeTailleAffichage&, const TRectAffichage&) override {}
    void Entrer() override {}
    void Sortir() override {}
    // Goes into the same vector as the list's refreshes, so their relative order can be checked
    // too; mode 2 gives "fiche 2".
    void Actualiser(std::int32_t mode) override { notes_.push_back("fiche " + std::to_string(mode)); }
    // Answers visible, so that a caller asking this before a refresh does not skip the form.
    bool EstVisible() override { return true; }
    void Attacher(QWidget*) override {}
    void Detacher() override {}
    std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }
    bool AvecBarrePeriodes() override { return false; }

   private:
    std::vector<std::string>& notes_;
  };
  Fiche fiche_;
  // Borrowed, not owned: the display before must outlive this object.
  TCompositionAffichage* avant_;
  TCompositionAffichage composition_;
};

namespace SG = WinServiceGEP;
namespace CS = WinRelationCoursServiceGEP;
namespace RC = WinRelationCoursRessource;
namespace RP = WinRelationProfesseurProfesseurGEP;
namespace RM = WinRelationMatiereMatiereGEP;
using namespace Traces;

class CorrespondancesGEP : public SurEcoleDeTest {
 protected:
  void SetUp() override;
  void TearDown() override {
    // These hooks are global, and one set by a test may capture its local variables, so they must
    // not survive into the next test.
    WinGEP::Services = {};
    SurEcoleDeTest::TearDown();
  }
  // The buffer still holds the last record used, so it is initialised before the fields are set;
  // the other makers do the same. The code also serves as Matricule.
  std::uint32_t MatiereGEP(const char* code, const char* libelle) {
    TMatiereGEP* m = WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(*m);
    m->Code = code;
    m->Matricule = code;
    m->Libelle = libelle;
    m->Etablissement = etab_;
    return WinMatiereGEP::InsererMatiereGEPCourante() ? WinMatiereGEP::Unite().NumeroCourant() : 0;
  }
  // With partie true the record is a part of a division, but nothing ties it to its division yet:
  // the caller adds that relation, as GroupesGEP does for "6A ANG".
  std::uint32_t Division(const char* nom, bool partie) {
    TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
    WinDivisionGEP::InitialiserDivisionGEP(d);
    d.Nom = nom;
    d.Partie = partie;
    d.Etablissement = etab_;
    return WinDivisionGEP::InsererDivisionGEPCourante() ? WinDivisionGEP::Unite().NumeroCourant() : 0;
  }
  // The group starts with a head count of 12 and no divisions; GroupeGEPDe adds them.
  std::uint32_t GroupeGEP(const char* nom) {
    TGroupeGEP& g = *WinGroupeGEP::Unite().Tampon();
    WinGroupeGEP::InitialiserGroupeGEP(g);
    g.Nom = nom;
    g.Effectif = 12;
    g.Etablissement = etab_;
    return WinGroupeGEP::InsererGroupeGEPCourant() ? WinGroupeGEP::Unite().NumeroCourant() : 0;
  }
  std::uint32_t ProfesseurGEP(const char* numero) {
    TProfesseurGEP* p = WinProfesseurGEP::Unite().Tampon();
    WinProfesseurGEP::InitialiserProfesseurGEP(*p);
    p->NumeroIndividu = numero;
    // The number doubles as the name, so teachers with different numbers are not homonyms unless a
    // test renames them.
    p->Nom = numero;
    p->Etablissement = etab_;
    return WinProfesseurGEP::InsererProfesseurGEPCourant() ? WinProfesseurGEP::Unite().NumeroCourant()
                                                           : 0;
  }
  // A service of a division or of a GEP group, marked processed as the
  // conversion leaves it.
  std::uint32_t Service(const char* matricule, bool groupe, std::uint32_t cible,
                        std::uint8_t election = 2) {
    TServiceGEP* s = SG::Unite().Tampon();
    SG::InitialiserServiceGEP(*s);
    s->Matricule = matricule;
    s->TypeGroupe = groupe;
    // One field holds either number: a GEP group's when TypeGroupe is true, a division's when it
    // is false. A caller must therefore change groupe and cible together.
    s->GroupeGEP = cible;
    s->ModaliteGEP = cg_;
    s->MatiereGEP = maths_;
    s->ModaliteDElection = election;
    s->DureeEnseignee = 6;
    s->Traite = true;
    s->Etablissement = etab_;
    return SG::InsererServiceGEPCourant() ? SG::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t DisciplineGEP(const char* nom) {
    TDisciplineGEP* d = WinDisciplineGEP::Unite().Tampon();
    WinDisciplineGEP::InitialiserDisciplineGEP(*d);
    d->Nom = nom;
    return WinDisciplineGEP::InsererDisciplineGEPCourante()
               ? WinDisciplineGEP::Unite().NumeroCourant()
               : 0;
  }
  // A service of 6A in maths, of this teacher (0: none) and discipline, of
  // that many half places; each of a new election modality, which tells
  // apart services of the same teacher, division and subject.
  std::uint32_t ServiceDe(const char* matricule, std::uint32_t professeur,
                          std::uint32_t discipline, std::int32_t duree) {
    TServiceGEP* s = SG::Unite().Tampon();
    SG::InitialiserServiceGEP(*s);
    s->Matricule = matricule;
    s->GroupeGEP = d6A_;
    s->ModaliteGEP = cg_;
    s->MatiereGEP = maths_;
    s->ProfesseurGEP = professeur;
    s->DisciplineGEP = discipline;
    s->DureeEnseignee = duree;
    // Incremented before use, so the first service of a test gets 1 and the second 2. GoogleTest
    // builds a new fixture object for each test, which starts the count again.
    s->ModaliteDElection = ++modaliteService_;
    s->Etablissement = etab_;
    return SG::InsererServiceGEPCourant() ? SG::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t ArticleMEFGEP(const char* matricule) {
    TMEFGEP* m = WinMEFGEP::Unite().Tampon();
    WinMEFGEP::InitialiserMEFGEP(*m);
    m->Matricule = matricule;
    // The code is the matricule without its first five characters: "10010012110" gives "012110". A
    // matricule shorter than five characters makes substr throw.
    m->Code = std::string_view(matricule).substr(5);
    return WinMEFGEP::InsererMEFGEPCourant() ? WinMEFGEP::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t Professeur(const char* nom) {
    // The first name is fixed to "A", so a GEP teacher must carry that first name too to match on
    // both names.
    return WinProfesseur::CreerProfesseur(nom, "A") ? WinProfesseur::Unite().NumeroCourant() : 0;
  }
  // A teaching course of a subject given to these resources; its number.
  std::uint32_t Cours(std::uint32_t matiere, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources) {
    // The check looks at the current course, so it can only follow a successful creation; the
    // short-circuit keeps that order.
    if (!WinCours::CreerCours(WinCours::Enseignement, matiere, ArticleDe("PONDERATION", 6)) ||
        !CoursSainCourant())
      return 0;
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    // Each pair is the kind and then the number, while CreerRelation takes the number first.
    // Swapping them could still compile, as both are integers.
    for (const auto& [genre, numero] : ressources)
      if (!RC::CreerRelation(cours, numero, genre, WinDomaine::AnneeComplete)) return 0;
    return cours;
  }
  std::uint32_t Matiere(const char* code) {
    return WinMatiere::CreerMatiere(code, code) ? WinMatiere::Unite().NumeroCourant() : 0;
  }
  static std::string NomGroupeDuProfesseur(std::uint32_t cours, std::uint32_t professeur) {
    for (const std::uint32_t l : RC::RelationsDuCours(cours, RC::Professeur))
      if (RC::Unite().Valeur(l, &TRelationCoursRessource::Ressource) == professeur)
        return RC::Unite().Valeur(l, &TRelationCoursRessource::NomGroupe);
    // Tells a teacher who is not on the course apart from one whose group name is empty.
    return "?";
  }
  static bool Traite(std::uint32_t service) { return SG::Unite().Valeur(service, &TServiceGEP::Traite); }
  static bool TraiteProf(std::uint32_t p) {
    return WinProfesseurGEP::Unite().Valeur(p, &TProfesseurGEP::Traite);
  }
  static bool TraiteGroupe(std::uint32_t g) { return WinGroupeGEP::Unite().Valeur(g, &TGroupeGEP::Traite); }
  static bool TraiteDivision(std::uint32_t d) {
    return WinDivisionGEP::Unite().Valeur(d, &TDivisionGEP::Traite);
  }
  static bool TraiteMatiere(std::uint32_t m) {
    return WinMatiereGEP::Unite().Valeur(m, &TMatiereGEP::Traite);
  }
  // Despite its name, it asks for the removal of the course's correspondence and calls no deletion
  // of the course itself. A failed ASSERT leaves only this helper, not the calling test.
  static void SupprimerCours(std::uint32_t cours) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinGEP::SupprimerCorrespondanceCours();
  }
  // Sets the link and the processed mark directly, without WinGEP's correspondence functions, so a
  // test can start from a linked state that the code under test did not produce.
  static void LierGroupe(std::uint32_t groupe, std::uint32_t groupeGEP) {
    ASSERT_TRUE(WinGroupe::AllerAuGroupe(groupe));
    ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(groupeGEP));
    WinGroupeGEP::Unite().Modifier(groupeGEP, WinGroupeGEP::ChampTraite, true);
  }
  // Sets both sides, as LierGroupe does: the class holds the division's number and the division is
  // marked processed.
  static void LierClasse(std::uint32_t classe, std::uint32_t division) {
    ASSERT_TRUE(WinClasse::AllerALaClasse(classe));
    ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
    WinDivisionGEP::Unite().Modifier(division, WinDivisionGEP::ChampTraite, true);
  }

  std::uint32_t etab_ = 0, cg_ = 0, maths_ = 0, d6A_ = 0;
  std::uint8_t modaliteService_ = 0;
};

// The school's classes linked to their divisions, a part of 6A in GEP, and
// the GEP group EURO of 5B and that part, as Euro is made of 5B and Anglais.
class GroupesGEP : public CorrespondancesGEP {
 protected:
  void SetUp() override {
    // Must come first: it makes d6A_, which the relation and the class link below use.
    CorrespondancesGEP::SetUp();
    d5B_ = Division("5B", false);
    ang_ = Division("6A ANG", true);
    // The first argument says what the next number is: false for a division, here 6A with its
    // part, true for a GEP group, as in GroupeGEPDe.
    ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(false, d6A_, ang_));
    LierClasse(e_.c6A, d6A_);
    LierClasse(e_.c5B, d5B_);
    euroGEP_ = GroupeGEPDe("EURO", {d5B_, ang_});
  }
  void TearDown() override {
    // A global option that a test may turn on; left set, it would carry over into later tests.
    WinGEP::OptionNommerGroupes = false;
    CorrespondancesGEP::TearDown();
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value, so a failed
  // relation is reported and the remaining ones are still tried.
  std::uint32_t GroupeGEPDe(const char* nom, const std::vector<std::uint32_t>& divisions) {
    const std::uint32_t g = GroupeGEP(nom);
    for (const std::uint32_t d : divisions)
      EXPECT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(true, g, d));
    return g;
  }
  // The group's number is read once, before its components are added. Pairs are the kind and then
  // the number, as for Cours.
  static std::uint32_t GroupeDe(const char* nom, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& c) {
    if (!WinGroupe::CreerGroupe(nom)) return 0;
    const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
    for (const auto& [genre, numero] : c)
      if (!WinRelationGroupeComposante::CreerRelationGroupeComposante(g, numero, genre)) return 0;
    return g;
  }
  // The function called takes no arguments: it works on the current group and the current GEP
  // group, so both tables must be positioned first.
  static void Etablir(std::uint32_t groupe, std::uint32_t groupeGEP) {
    ASSERT_TRUE(WinGroupe::AllerAuGroupe(groupe));
    ASSERT_TRUE(WinGroupeGEP::AllerAuGroupeGEP(groupeGEP));
    WinGEP::EtablirCorrespondanceGroupe();
  }
  static std::uint32_t GroupeGEPDuGroupe(std::uint32_t g) {
    return WinGroupe::Unite().Valeur(g, &TGroupe::GroupeGEP);
  }
  static std::uint32_t DivisionDeLaPartie(std::uint32_t p) {
    return WinPartieDeClasse::Unite().Valeur(p, &TPartieDeClasse::DivisionGEP);
  }
  // The caller passes the number of texts noted before the action: with 3 before and 5 now, the
  // last two are returned. The list must not have been emptied in between, since avant may not
  // exceed its size.
  std::vector<std::string> Nouveaux(std::size_t avant) const {
    std::vector<std::string> t = Textes();
    t.erase(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(avant));
    return t;
  }

  std::uint32_t d5B_ = 0, ang_ = 0, euroGEP_ = 0;
};

}  // namespace zem::tests::wingep
