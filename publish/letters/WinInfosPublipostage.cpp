/*
 * Builds the recipients of a mail merge and moves the tables' current records onto each one while
 * its letter is filled. Initialiser gathers sources of element numbers and settles which kinds of
 * addressee may be written to; Construire then turns one part of one source into recipients. The
 * merge owns recipients and contexts alike, and a recipient only points at its contexts, which
 * several recipients may share. Around each letter, Positionner saves the current records and
 * moves them, and Restaurer puts them back. Each object keeps a single saved position, so the two
 * calls go in pairs and are not nested on one object.
 */
#include "publish/letters/WinInfosPublipostage.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <set>

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"

namespace zem {

namespace {

const Traduction::TTexte TextesPublipostage[] = {
    {"WinActionPublipostageSupportCourrierLettre", "courrier"},
    {"WinActionPublipostageSupportCourrierSMS", "SMS"},
};

namespace RCR = WinRelationCoursRessource;

// The current record of a table, kept across a Positionner and its
// Restaurer (which may be far apart: a letter is filled between them).
std::uint32_t Sauver(TUniteTable& unite) { return unite.NumeroCourant(); }
// A saved number of 0 is not gone back to: the table then stays on the record it was moved to in
// between.
void Remettre(TUniteTable& unite, std::uint32_t numero) {
  if (numero != 0) unite.AllerA(numero);
}

// "06 12-34 56 78" becomes "0612345678". Other separators stay, so "06.12.34.56.78" keeps its 14
// characters and TelephoneValide refuses it.
std::string SansBlancsNiTirets(std::string texte) {
  std::erase_if(texte, [](char c) { return c == ' ' || c == '-'; });
  return texte;
}

// The students of a resource of a course's kind (group, class, part of a
// class) added to the set.
void AjouterElevesDe(std::uint8_t genre, std::uint32_t ressource, std::set<std::uint32_t>& eleves) {
  // The walks hand over each student as the current record of the table, so the number is read
  // there; returning false lets the walk go on to the next one.
  const auto ajouter = [&] {
    eleves.insert(WinEleve::Unite().NumeroCourant());
    return false;
  };
  // The walks below move the students' current record, which the caller may still be using. A kind
  // other than the three tested adds nothing.
  TGardePosition garde(WinEleve::Unite());
  if (genre == RCR::Classe)
    WinRelationRessourceEleve::ParcourirElevesDeLaClasse(ressource, ajouter);
  else if (genre == RCR::PartieDeClasse)
    WinRelationRessourceEleve::ParcourirElevesDeLaPartie(ressource, ajouter);
  else if (genre == RCR::Groupe)
    WinRelationRessourceEleve::ParcourirElevesDuGroupe(ressource, ajouter);
}

}  // namespace

// Made at the first call and shared by all callers, who get a reference and so can fill in its
// functions. A function may be absent: those who use one test it first.
TFournisseurListes& FournisseurListes() {
  static TFournisseurListes fournisseur;
  return fournisseur;
}

// ---- Contexts

TContextePublipostage::TContextePublipostage(TInfosPublipostage& infos) : Infos(infos) {}

TContextePublipostageEleve::TContextePublipostageEleve(TInfosPublipostage& infos,
                                                       std::uint32_t eleve)
    : TContextePublipostage(infos), Eleve(eleve) {}

// The former record is noted before the move, so Restaurer works even when the student is not
// found. A second call before Restaurer would note this student's own record and lose the
// caller's.
bool TContextePublipostageEleve::Positionner() {
  ancien_ = Sauver(WinEleve::Unite());
  return WinEleve::AllerAuEleve(Eleve);
}

void TContextePublipostageEleve::Restaurer() { Remettre(WinEleve::Unite(), ancien_); }

TContextePublipostageConseil::TContextePublipostageConseil(TInfosPublipostage& infos,
                                                           std::uint32_t conseil)
    : TContextePublipostage(infos), Conseil(conseil) {}

bool TContextePublipostageConseil::Positionner() {
  // All three positions are noted before the first move: the early return below would otherwise
  // leave Restaurer with numbers from an earlier letter.
  conseil_ = Sauver(WinConseilDeClasse::Unite());
  cours_ = Sauver(WinCours::Unite());
  session_ = Sauver(WinSessionConseil::Unite());
  if (!WinConseilDeClasse::AllerAuConseil(Conseil)) return false;
  // Both moves are made before their results are combined, so a missing course does not keep the
  // session from being positioned.
  const bool cours = WinCours::AllerAuCours(WinConseilDeClasse::CoursConseilCourant());
  const bool session =
      WinSessionConseil::AllerALaSessionConseil(WinConseilDeClasse::SessionConseilCourant());
  return cours && session;
}

void TContextePublipostageConseil::Restaurer() {
  Remettre(WinCours::Unite(), cours_);
  Remettre(WinConseilDeClasse::Unite(), conseil_);
  Remettre(WinSessionConseil::Unite(), session_);
}

// An index out of range gives 0 rather than an error.
std::uint32_t TContextePublipostageAbsence::Absence(int i) const {
  return i >= 0 && i < NombreAbsences() ? Absences[static_cast<std::size_t>(i)] : 0;
}

// ---- Recipients

bool TelephoneValide(const std::string& telephone) {
  // Ten characters are needed once spaces and hyphens are gone, and their value must be a non-zero
  // 32-bit integer. "06 12 34 56 78" gives 612345678 and passes, as does any ten-digit number
  // starting with 0 except all zeros; "3612345678" exceeds 2147483647 and is refused, and
  // "+33612345678" is refused for its 12 characters.
  const std::string t = SansBlancsNiTirets(telephone);
  if (t.size() != 10) return false;
  const char* debut = t.data();
  if (*debut == '+') ++debut;  // the sign a conversion of an integer takes
  std::int64_t valeur = 0;
  // from_chars accepts no leading plus, hence the skip above, and stops at the first character
  // that is no digit. Comparing the end reached with the end of the text refuses "06123x5678",
  // which would otherwise read as 6123.
  const auto [fin, erreur] = std::from_chars(debut, t.data() + t.size(), valeur);
  if (erreur != std::errc() || fin != t.data() + t.size()) return false;
  return valeur != 0 && valeur >= INT32_MIN && valeur <= INT32_MAX;
}

TDestinataire::TDestinataire(TInfosPublipostage& infos) : Infos(infos) {}

// Tells only that an address is present; its form is not examined.
bool TDestinataire::AMail() {
  std::string adresse;
  AdresseMail(adresse);
  return !adresse.empty();
}

// Consent comes first: without it the telephone is not even looked up. The number is then judged
// in the form TelephoneSMS gives.
bool TDestinataire::PeutRecevoirSMS() {
  if (!AccepteSMS()) return false;
  std::string telephone;
  TelephoneSMS(telephone);
  return TelephoneValide(telephone);
}

bool TDestinataire::Positionner() {
  bool tous = true;
  // The call stands to the left of the && on purpose: every context must note its position even
  // after another has failed, since Restaurer will run over all of them. The other way round, a
  // first failure would skip the rest, and they would restore stale numbers.
  for (TContextePublipostage* c : Contextes) tous = c->Positionner() && tous;
  return tous;
}

// Contexts are undone in the order they were positioned, not in reverse. Two contexts of one
// recipient must therefore not move the same table, or it would end on the record set by the
// first.
void TDestinataire::Restaurer() {
  for (TContextePublipostage* c : Contextes) c->Restaurer();
}

std::uint8_t TDestinataire::Categorie() const { return Infos.Categorie; }

// Null for an index out of range.
TContextePublipostage* TDestinataire::Contexte(int i) const {
  return i >= 0 && i < NombreContextes() ? Contextes[static_cast<std::size_t>(i)] : nullptr;
}

TDestinataireProfesseur::TDestinataireProfesseur(TInfosPublipostage& infos,
                                                 std::uint32_t professeur)
    : TDestinataire(infos) {
  Ressource = professeur;
}

void TDestinataireProfesseur::AdresseMail(std::string& adresse) {
  adresse = WinProfesseur::EMailProfesseur(Ressource);
}

void TDestinataireProfesseur::TelephoneSMS(std::string& telephone) {
  // The mobile is kept in the teacher's details record, which the counts of
  // the sending form ask for before any recipient is positioned: it is
  // looked up here and the current record given back.
  const std::uint32_t ancien = Sauver(WinInfosProfesseur::Unite());
  telephone = WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(Ressource)
                  ? SansBlancsNiTirets(WinInfosProfesseur::NumeroTel2InfosProfesseurCourant())
                  : std::string();
  Remettre(WinInfosProfesseur::Unite(), ancien);
}

bool TDestinataireProfesseur::AccepteSMS() {
  return WinProfesseur::Unite().Valeur(Ressource, &TProfesseur::AccepteSMS);
}

// The first name is cut to its initial: name "NOM" and first name "anne" give "NOM A.". Without a
// first name the name stands alone, with no space after it.
void TDestinataireProfesseur::Nom(std::string& nom) {
  nom = WinProfesseur::NomProfesseur(Ressource);
  const std::string prenom = WinProfesseur::PrenomProfesseur(Ressource);
  if (!prenom.empty()) nom += " " + MajusculesAnsi(prenom.substr(0, 1)) + ".";
}

bool TDestinataireProfesseur::Positionner() {
  // Both numbers are noted before any move, so Restaurer is valid whatever the result. Missing
  // details do not make the result false; a missing teacher or a failing context does.
  professeur_ = Sauver(WinProfesseur::Unite());
  infos_ = Sauver(WinInfosProfesseur::Unite());
  const bool trouve = WinProfesseur::AllerAuProfesseur(Ressource);
  // A teacher whose details were never entered still gets his letter: the
  // details' fields then read empty, since the record current is no longer
  // his (none is made for him by a reading).
  if (trouve) WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(Ressource);
  // The base call comes before the test of the teacher so that the contexts are positioned, and
  // their former records noted, even when the teacher is missing. The student and guardian
  // recipients keep the same order.
  return TDestinataire::Positionner() && trouve;
}

void TDestinataireProfesseur::Restaurer() {
  Remettre(WinInfosProfesseur::Unite(), infos_);
  Remettre(WinProfesseur::Unite(), professeur_);
  TDestinataire::Restaurer();
}

TDestinataireEleve::TDestinataireEleve(TInfosPublipostage& infos, std::uint32_t eleve)
    : TDestinataire(infos) {
  Ressource = eleve;
}

void TDestinataireEleve::AdresseMail(std::string& adresse) {
  adresse = WinEleve::EmailEleve(Ressource);
}

void TDestinataireEleve::TelephoneSMS(std::string& telephone) {
  telephone = SansBlancsNiTirets(WinEleve::TelephoneEleve(Ressource));
}

bool TDestinataireEleve::AccepteSMS() {
  return WinEleve::Unite().Valeur(Ressource, &TEleve::AvecSMS);
}

void TDestinataireEleve::Nom(std::string& nom) { nom = WinEleve::NomPrenomEleve(Ressource); }

bool TDestinataireEleve::Positionner() {
  eleve_ = Sauver(WinEleve::Unite());
  const bool trouve = WinEleve::AllerAuEleve(Ressource);
  return TDestinataire::Positionner() && trouve;
}

void TDestinataireEleve::Restaurer() {
  Remettre(WinEleve::Unite(), eleve_);
  TDestinataire::Restaurer();
}

TDestinataireResponsable::TDestinataireResponsable(TInfosPublipostage& infos,
                                                   std::uint32_t responsable, std::uint32_t eleve)
    : TDestinataire(infos) {
  Ressource = responsable;
  // A guardian reached through a student carries that student as context, so the letter can name
  // the child. One convoked to a council is made with SansEleve and receives the council's context
  // from the caller.
  if (eleve != SansEleve) {
    auto contexte = std::make_unique<TContextePublipostageEleve>(infos, eleve);
    // The recipient keeps a plain pointer while the merge takes ownership on the next line. Moving
    // the unique_ptr does not move the object, so the pointer stays good until Vider.
    AjouterContexte(*contexte);
    infos.Contextes.push_back(std::move(contexte));
  }
}

void TDestinataireResponsable::AdresseMail(std::string& adresse) {
  adresse = WinResponsable::EMailResponsable(Ressource);
}

void TDestinataireResponsable::TelephoneSMS(std::string& telephone) {
  telephone = SansBlancsNiTirets(WinResponsable::TelephonePortableResponsable(Ressource));
}

bool TDestinataireResponsable::AccepteSMS() {
  return WinResponsable::Unite().Valeur(Ressource, &TResponsable::AvecSMS);
}

void TDestinataireResponsable::Nom(std::string& nom) {
  nom = WinResponsable::NomResponsable(Ressource) + " " +
        WinResponsable::PrenomsResponsable(Ressource);
}

bool TDestinataireResponsable::Positionner() {
  responsable_ = Sauver(WinResponsable::Unite());
  const bool trouve = WinResponsable::AllerAuResponsable(Ressource);
  return TDestinataire::Positionner() && trouve;
}

void TDestinataireResponsable::Restaurer() {
  Remettre(WinResponsable::Unite(), responsable_);
  TDestinataire::Restaurer();
}

// ---- Sources

bool TInfosPublipostageAffichage::Remplir() {
  // Each set bit of Parties asks for one part: 0b011 fills parts 0 and 1 and leaves part 2 empty.
  // One part that cannot be filled fails the whole source, and so does a total of no elements;
  // AjouterSource then drops it.
  const TFournisseurListes& f = FournisseurListes();
  if (!f.Remplir) return false;
  std::size_t total = 0;
  for (int p = 0; p < 3; ++p) {
    if (!(Parties & (1u << p))) continue;
    if (!f.Remplir(GenreListe, p, Elements[p])) return false;
    total += Elements[p].size();
  }
  return total > 0;
}

// ---- The merge

TInfosPublipostage::~TInfosPublipostage() { Vider(); }

// The sources are kept, so Construire can be called again for another source or part without a new
// Initialiser. Pointers to recipients or contexts obtained earlier die here.
void TInfosPublipostage::Vider() {
  // The recipients point into the contexts: they go first.
  Destinataires.clear();
  Contextes.clear();
}

// A plain merge has no way to make recipients: it only empties the former ones. The kinds of merge
// further down supply their own.
int TInfosPublipostage::Construire(int, int) {
  Vider();
  return 0;
}

// 0 is returned for a bad index but is also the kind given to the source of absences, so 0 alone
// does not prove the index wrong.
std::uint8_t TInfosPublipostage::GenreListeSource(int source) const {
  return source >= 0 && source < NombreSources() ? Sources[static_cast<std::size_t>(source)]->GenreListe
                                                 : 0;
}

std::uint8_t TInfosPublipostage::PartiesSource(int source) const {
  return source >= 0 && source < NombreSources() ? Sources[static_cast<std::size_t>(source)]->Parties
                                                 : 0;
}

// Counts the parts asked for, even those that hold no element: 0b101 gives 2.
int TInfosPublipostage::NombrePartiesSource(int source) const {
  const std::uint8_t p = PartiesSource(source);
  return ((p & 1) != 0) + ((p & 2) != 0) + ((p & 4) != 0);
}

int TInfosPublipostage::NombreElements(int source, int partie) const {
  if (source < 0 || source >= NombreSources() || partie < 0 || partie > 2) return 0;
  return static_cast<int>(
      Sources[static_cast<std::size_t>(source)]->Elements[static_cast<std::size_t>(partie)].size());
}

std::uint32_t TInfosPublipostage::Element(int source, int partie, int i) const {
  // NombreElements answers 0 for a bad source or part, so this one test covers all three arguments
  // before the indexing below.
  if (i < 0 || i >= NombreElements(source, partie)) return 0;
  return Sources[static_cast<std::size_t>(source)]
      ->Elements[static_cast<std::size_t>(partie)][static_cast<std::size_t>(i)];
}

// Support 1 is the SMS; any other value reads as a letter.
void TInfosPublipostage::LibelleSupport(std::string& libelle) const {
  libelle = Traduction::Traduire(Support == 1 ? "WinActionPublipostageSupportCourrierSMS"
                                              : "WinActionPublipostageSupportCourrierLettre");
}

// To be called before Construire, which copies the choice into each recipient as it is made; a
// later choice does not reach existing recipients. A kind of 3 or more is ignored.
void TInfosPublipostage::ChoisirLettreType(std::uint8_t genre, std::int32_t lettreType) {
  if (genre < 3) LettresTypes[genre] = lettreType;
}

// The lowest kind wins when several are chosen. The final 0 is also a kind, so a caller who must
// tell "none chosen" from kind 0 has to ask GenreChoisi.
std::uint8_t TInfosPublipostage::PremierGenreChoisi() const {
  for (std::uint8_t g = 0; g < 3; ++g)
    if (GenreChoisi(g)) return g;
  return 0;
}

TDestinataire* TInfosPublipostage::Destinataire(int i) const {
  return i >= 0 && i < NombreDestinataires() ? Destinataires[static_cast<std::size_t>(i)].get()
                                             : nullptr;
}

// The kind is compared as well as the number, because a teacher and a student come from different
// tables and may bear the same number.
TDestinataire* TInfosPublipostage::ChercherDestinataire(std::uint8_t genre,
                                                        std::uint32_t ressource) const {
  for (const auto& d : Destinataires)
    if (d->Genre() == genre && d->Ressource == ressource) return d.get();
  return nullptr;
}

int TInfosPublipostage::NombreDestinatairesAvecMail() const {
  return static_cast<int>(
      std::count_if(Destinataires.begin(), Destinataires.end(), [](auto& d) { return d->AMail(); }));
}

int TInfosPublipostage::NombreDestinatairesSMS() const {
  return static_cast<int>(std::count_if(Destinataires.begin(), Destinataires.end(),
                                        [](auto& d) { return d->PeutRecevoirSMS(); }));
}

// One bit for each kind present: recipients of kinds 0 and 2 give 0b101, however many there are of
// each.
std::uint8_t TInfosPublipostage::GenresDesDestinataires() const {
  std::uint8_t genres = 0;
  for (const auto& d : Destinataires) genres |= static_cast<std::uint8_t>(1u << d->Genre());
  return genres;
}

void TInfosPublipostage::AjouterSource(std::uint8_t genreListe, std::uint8_t parties) {
  auto source = std::make_unique<TInfosPublipostageAffichage>();
  source->GenreListe = genreListe;
  source->Parties = parties;
  // A source that is empty or cannot be filled is not kept, so an index in Sources counts the kept
  // ones, not the calls: if the first call keeps nothing, the second one's source has index 0.
  if (source->Remplir()) Sources.push_back(std::move(source));
}

// Sets the kinds of addressee and the letter category (numbered as in the letter header) that go
// with a kind of list: 2 teachers, 3 classes, 4 students, 5 groups, 13 councils. Any other kind
// only resets MultiGenre and leaves the rest as it was.
void TInfosPublipostage::Regler(std::uint8_t genreListe) {
  MultiGenre = false;
  switch (genreListe) {
    case 2:
      GenresDestinataires = 1u << GenreProfesseur;
      Categorie = 2;
      break;
    case 3:
    case 4:
    case 5:
      GenresDestinataires = (1u << GenreResponsable) | (1u << GenreEleve);
      Categorie = 2;
      break;
    case 13:
      // Councils alone turn MultiGenre on: AjouterDestinatairesDuConseil tests each kind
      // separately and may write to all three, whereas the student lists produce a single kind.
      GenresDestinataires = 0b111;
      Categorie = 1;
      MultiGenre = true;
      break;
    default:
      break;
  }
}

void TInfosPublipostage::AjouterDestinatairesEleves(const std::vector<std::uint32_t>& eleves) {
  // Only one kind is made, even if guardians and students are both chosen. When the answer is
  // neither of these two, no recipient is added.
  const std::uint8_t k = PremierGenreChoisi();
  if (k == GenreEleve) {
    for (const std::uint32_t e : eleves) {
      Destinataires.push_back(std::make_unique<TDestinataireEleve>(*this, e));
      Destinataires.back()->LettreType = LettresTypes[GenreEleve];
    }
  } else if (k == GenreResponsable) {
    // One recipient is made for each pair of guardian and student: a guardian of two students in
    // the list gets two letters, each with its own student as context.
    for (const std::uint32_t e : eleves) {
      // The guardians marked as receiving the correspondence, in increasing
      // Numero, each once.
      TListeNumeros liste;
      WinResponsablesEleve::ListeDesResponsablesConvoquesDeLEleve(WinResponsablesEleve::GenreLesDeux,
                                                                  e, liste);
      // The list's values are numbered from 1 to Nombre inclusive, not from 0.
      for (std::uint32_t i = 1; i <= liste.Nombre; ++i) {
        Destinataires.push_back(
            std::make_unique<TDestinataireResponsable>(*this, liste.Valeur(i), e));
        Destinataires.back()->LettreType = LettresTypes[GenreResponsable];
      }
      // The list is filled afresh for each student, so it is released at each turn.
      Traces::LibererListe(liste);
    }
  }
}

void TInfosPublipostage::AjouterDestinatairesDuConseil(std::uint32_t conseil) {
  auto possede = std::make_unique<TContextePublipostageConseil>(*this, conseil);
  // All recipients of this council share one context. The reference outlives the move into
  // Contextes, and later growth of that vector, because only the unique_ptr moves.
  TContextePublipostageConseil& contexte = *possede;
  Contextes.push_back(std::move(possede));
  const auto ajouter = [&](std::unique_ptr<TDestinataire> d, std::uint8_t genre) {
    d->LettreType = LettresTypes[genre];
    d->AjouterContexte(contexte);
    Destinataires.push_back(std::move(d));
  };
  if (GenreChoisi(GenreProfesseur)) {
    std::vector<std::uint32_t> professeurs;
    {
      TGardePosition garde(WinCours::Unite());
      // The context serves here to reach the council's course, whose relations list the teachers.
      // If the council, course or session is missing, no teacher is added, but the convocations
      // below still give students and guardians.
      if (contexte.Positionner()) {
        const std::uint32_t cours = WinCours::Unite().NumeroCourant();
        // A course is related to resources of several kinds; only the teachers are kept. Their
        // numbers are gathered first and the recipients made after the tables are back in place.
        RCR::Unite().ParcourirDe(&TRelationCoursRessource::Cours, cours, [&] {
          if (RCR::Unite().ValeurCourante(&TRelationCoursRessource::GenreRessource) ==
              RCR::Professeur)
            professeurs.push_back(RCR::Unite().ValeurCourante(&TRelationCoursRessource::Ressource));
          return false;
        });
      }
      // Runs after a failed Positionner too, since that one may already have moved some of the
      // tables.
      contexte.Restaurer();
    }
    for (const std::uint32_t p : professeurs)
      ajouter(std::make_unique<TDestinataireProfesseur>(*this, p), GenreProfesseur);
  }
  // The convocations in their index's order (council, kind, convoked).
  std::vector<std::pair<std::uint8_t, std::uint32_t>> convoques;
  WinConvocationConseil::ParcourirConvocationsDuConseil(conseil, [&] {
    convoques.emplace_back(WinConvocationConseil::GenreConvoqueConvocationConseilCourante(),
                           WinConvocationConseil::RessourceConvoqueeConvocationConseilCourante());
    return false;
  });
  // Two passes over the gathered convocations put all the council's students before its guardians,
  // and each pass runs only if its kind is chosen.
  if (GenreChoisi(GenreEleve))
    for (const auto& [genre, convoque] : convoques)
      if (genre == 2 && WinEleveConseil::ExisteEleveConseil(convoque)) {
        // The convoked number designates a record of the council's own student table, not a
        // student, hence this second lookup. An answer of 0 makes no recipient.
        const std::uint32_t eleve = WinEleveConseil::EleveEleveConseil(convoque);
        if (eleve != 0) ajouter(std::make_unique<TDestinataireEleve>(*this, eleve), GenreEleve);
      }
  if (GenreChoisi(GenreResponsable))
    for (const auto& [genre, convoque] : convoques)
      if (genre == 3 && WinParentDEleveConseil::ExisteParentDEleveConseil(convoque)) {
        const std::uint32_t responsable =
            WinParentDEleveConseil::ResponsableParentDEleveConseil(convoque);
        if (responsable != 0)
          ajouter(std::make_unique<TDestinataireResponsable>(*this, responsable, SansEleve),
                  GenreResponsable);
      }
}

int TInfosPublipostageFromAffichageListe::Initialiser() {
  const TFournisseurListes& f = FournisseurListes();
  const std::uint8_t g = f.GenreListeCourante ? f.GenreListeCourante() : 0;
  // List kind 10 is handled as the councils' kind 13, but the next line tests the original kind: a
  // list of kind 13 offers parts 0 and 1, while one of kind 10 offers all three.
  const std::uint8_t source = g == 10 ? 13 : g;
  AjouterSource(source, g == 13 ? 0b011 : 0b111);
  // The student list is offered as a further source, first part only, unless it is already the
  // main one.
  if (source != 4) AjouterSource(4, 0b001);
  Regler(source);
  return NombreSources();
}

int TInfosPublipostageFromAffichageListe::Construire(int source, int partie) {
  // Emptied before the arguments are checked, so a bad source or part leaves no recipients from
  // the previous choice.
  Vider();
  if (source < 0 || source >= NombreSources() || partie < 0 || partie > 2) return 0;
  const TInfosPublipostageAffichage& s = *Sources[static_cast<std::size_t>(source)];
  const std::vector<std::uint32_t>& elements = s.Elements[partie];
  switch (s.GenreListe) {
    case 2:
      for (const std::uint32_t p : elements) {
        Destinataires.push_back(std::make_unique<TDestinataireProfesseur>(*this, p));
        Destinataires.back()->LettreType = LettresTypes[GenreProfesseur];
      }
      break;
    case 3:
    case 5: {
      // A student reached twice (two groups, a class and one of its parts)
      // is taken once, in increasing Numero.
      std::set<std::uint32_t> eleves;
      const std::uint8_t genreEntier = s.GenreListe == 3 ? RCR::Classe : RCR::Groupe;
      for (const std::uint32_t e : elements) {
        std::uint8_t genre = genreEntier;
        std::uint32_t numero = e;
        // In part 0 an element is a number of the list itself, which Traduire turns into a
        // resource kind and number; one it cannot translate is skipped. In the other parts the
        // element already is the number of a class (list 3) or a group (list 5).
        if (partie == 0) {
          const TFournisseurListes& f = FournisseurListes();
          if (!f.Traduire || !f.Traduire(s.GenreListe, e, genre, numero)) continue;
        }
        AjouterElevesDe(genre, numero, eleves);
      }
      AjouterDestinatairesEleves({eleves.begin(), eleves.end()});
      break;
    }
    case 4:
      // These elements are student numbers already, taken in the list's order and without the
      // removal of duplicates done above.
      AjouterDestinatairesEleves(elements);
      break;
    case 13:
      // Each council adds its own recipients: a teacher sitting on two councils gets two letters,
      // each with its council as context.
      for (const std::uint32_t c : elements) AjouterDestinatairesDuConseil(c);
      break;
    default:
      break;
  }
  return NombreDestinataires();
}

int TInfosPublipostageFromFicheConseil::Initialiser() {
  AjouterSource(13, 0b001);
  Regler(13);
  return NombreSources();
}

int TInfosPublipostageFromTableauAbsences::Initialiser() {
  // Built by hand rather than through AjouterSource: the numbers come from the caller, not from a
  // list on screen, and the source is kept even when empty.
  auto source = std::make_unique<TInfosPublipostageAffichage>();
  source->GenreListe = 0;
  source->Parties = 0b001;
  // The numbers are moved out and Absences is left empty, so a second call would add another
  // source with nothing in it.
  source->Elements[0] = std::move(Absences);
  Absences.clear();
  Sources.push_back(std::move(source));
  GenresDestinataires = 1u << GenreProfesseur;
  Categorie = 0;
  MultiGenre = false;
  return NombreSources();
}

int TInfosPublipostageFromTableauAbsences::Construire(int source, int partie) {
  Vider();
  if (source < 0 || source >= NombreSources() || partie < 0 || partie > 2) return 0;
  // The loop moves the absences' current record at each turn; the caller's is given back on
  // leaving.
  TGardePosition garde(WinAbsence::Unite());
  for (const std::uint32_t a : Sources[static_cast<std::size_t>(source)]->Elements[partie]) {
    if (!WinAbsence::AllerAAbsence(a)) continue;
    // The letter goes to the teacher who replaces: its replacements field
    // lists, for him, the courses of each absent teacher he takes. An
    // absence that no teacher takes has nobody to write to.
    const std::int32_t remplacant = WinAbsence::RemplacantAbsenceCourante();
    // The sign is tested before the conversion: a negative value such as -1 would otherwise become
    // 4294967295 and be looked up as a teacher.
    if (remplacant <= 0 || !WinProfesseur::ExisteProfesseur(static_cast<std::uint32_t>(remplacant)))
      continue;
    const auto professeur = static_cast<std::uint32_t>(remplacant);
    TContextePublipostageAbsence* contexte = nullptr;
    // One letter for each replacing teacher, whatever the number of absences he covers. If
    // absences 5, 8 and 9 are taken by teachers 12, 30 and 12, the result is two recipients: 12
    // with absences 5 and 9, then 30 with absence 8.
    if (TDestinataire* d = ChercherDestinataire(GenreProfesseur, professeur))
      contexte = d->ContexteDeClasse<TContextePublipostageAbsence>();
    if (!contexte) {
      auto d = std::make_unique<TDestinataireProfesseur>(*this, professeur);
      d->LettreType = LettresTypes[GenreProfesseur];
      auto c = std::make_unique<TContextePublipostageAbsence>(*this);
      // The plain pointer is taken before ownership passes to Contextes; it stays valid for the
      // addition after this block.
      contexte = c.get();
      d->AjouterContexte(*c);
      Contextes.push_back(std::move(c));
      Destinataires.push_back(std::move(d));
    }
    contexte->AjouterAbsence(a);
  }
  return NombreDestinataires();
}

namespace WinInfosPublipostage {
// Registers the two texts that LibelleSupport looks up by key.
void Initialiser() { Traduction::AjouterTextes(TextesPublipostage); }
}  // namespace WinInfosPublipostage

}  // namespace zem
